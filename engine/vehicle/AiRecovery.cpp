#include "engine/vehicle/AiRecovery.h"

namespace bw {
namespace {

constexpr float kHeadwayMetres = 1.0f;      // getting this much nearer to the way-point counts as headway
constexpr float kWrongWayDegrees = 120.0f;  // heading this far off the path counts as turned round

}  // namespace

AiRecoveryAction AiRecovery::Step(const AiRecoverySettings& settings, float seconds, float distanceToWaypoint,
                                  bool passedWaypoint, float headingOffDegrees, float dropMetres) {
    if (dropMetres > settings.fallMetres) return AiRecoveryAction::Reset;

    if (passedWaypoint || bestDistance_ < 0) {
        bestDistance_ = distanceToWaypoint;
        sinceHeadway_ = 0;
        backOffs_ = 0;
    } else if (distanceToWaypoint < bestDistance_ - kHeadwayMetres) {
        bestDistance_ = distanceToWaypoint;
        sinceHeadway_ = 0;
        backOffs_ = 0;
    } else {
        sinceHeadway_ += seconds;
    }
    wrongWaySeconds_ = headingOffDegrees > kWrongWayDegrees ? wrongWaySeconds_ + seconds : 0;

    if (sinceHeadway_ > settings.resetSeconds || wrongWaySeconds_ > settings.resetSeconds)
        return AiRecoveryAction::Reset;
    if (reversingLeft_ > 0) {
        reversingLeft_ -= seconds;
        return AiRecoveryAction::Reverse;
    }
    // At most two back-offs per stretch of no headway, the second after a longer wait; then the reset.
    if (sinceHeadway_ > settings.stuckSeconds * float(backOffs_ + 1) && backOffs_ < 2) {
        ++backOffs_;
        reversingLeft_ = settings.reverseSeconds;
        return AiRecoveryAction::Reverse;
    }
    return AiRecoveryAction::Drive;
}

void AiRecovery::Restart() {
    *this = AiRecovery{};
}

}  // namespace bw
