#pragma once
// A full-screen ad whose close button appears after a short countdown.
#include "engine/sdk/FullScreenAd.h"

namespace bw {

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(AdNetwork& network, std::string adUnitId, bool failsToShow)
        : FullScreenAd(network, std::move(adUnitId), failsToShow),
          countdownSeconds_(network.Settings().interstitialCountdownSeconds) {}

    /// Opens the ad, or reports a failure to show.
    void Show() { Present(countdownSeconds_, false, nullptr); }

private:
    float countdownSeconds_;
};

}  // namespace bw
