#pragma once
// A full-screen ad that grants a reward when watched to the end; closing it early forfeits it.
#include <functional>

#include "engine/sdk/AdReward.h"
#include "engine/sdk/FullScreenAd.h"

namespace bw {

class RewardedAd final : public FullScreenAd {
public:
    RewardedAd(AdNetwork& network, std::string adUnitId, bool failsToShow)
        : FullScreenAd(network, std::move(adUnitId), failsToShow),
          lengthSeconds_(network.Settings().rewardedLengthSeconds),
          reward_(network.Settings().reward) {}

    /// Opens the ad; `onEarned` runs on the main thread, before the closed report, if the player
    /// watches it to the end.
    void Show(std::function<void(const AdReward&)> onEarned) {
        Present(lengthSeconds_, true, [this, onEarned = std::move(onEarned)] {
            ReportLater([onEarned](FullScreenAd& ad) {
                if (onEarned) onEarned(static_cast<RewardedAd&>(ad).reward_);
            });
        });
    }
    const AdReward& Reward() const { return reward_; }

private:
    float lengthSeconds_;
    AdReward reward_;
};

}  // namespace bw
