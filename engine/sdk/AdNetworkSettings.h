#pragma once
// Tuning of the local ad network; the runner sets the fill mode from --ads.
#include "engine/sdk/AdFillMode.h"
#include "engine/sdk/AdReward.h"
#include "engine/sdk/AdValue.h"

namespace bw {

struct AdNetworkSettings {
    AdFillMode fillMode = AdFillMode::Fill;
    float initialisationSeconds = 0.2f;      // unscaled seconds from Initialize to its completion report
    float loadLatencySeconds = 0.5f;         // unscaled seconds from a load to its report
    float interstitialCountdownSeconds = 5;  // before an interstitial's close button appears
    float rewardedLengthSeconds = 15;        // how long a rewarded ad plays before it grants its reward
    AdReward reward;                         // what every rewarded ad grants
    AdValue paid{"USD", 1200};               // earned per banner loaded or full-screen ad opened
    // Seconds after the countdown ends at which a full-screen ad closes itself, as a player would;
    // 0 waits for the player. Headless runs set it, so nothing waits on a close that never comes.
    float autoCloseSeconds = 0;
};

}  // namespace bw
