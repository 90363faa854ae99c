#include "engine/vehicle/Pedals.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

float Unit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

PedalDemand Pedals::Resolve(const PedalInputs& in) {
    if (in.permanentBrake || in.alwaysBrake) return {0, 1};
    const float throttle = in.alwaysAccelerate ? 1.0f : Unit(in.throttle);
    const float brake = Unit(in.brake);
    const float v = std::isfinite(in.forwardSpeedKmh) ? in.forwardSpeedKmh : 0.0f;

    if (v > kStandstillKmh) {  // rolling forward: the brake wins over the throttle
        if (brake > 0) return {0, brake};
        return {throttle, 0};
    }
    if (v < -kStandstillKmh) {  // rolling backwards
        if (throttle > 0) return {0, throttle};
        return {-brake, 0};
    }
    if (throttle > 0 && brake > 0) return {0, brake};  // both at a standstill: hold
    if (throttle > 0) return {throttle, 0};
    return {-brake, 0};
}

}  // namespace bw
