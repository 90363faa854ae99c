#pragma once
// The way every caller asks for a rewarded video: its own handler becomes the only listener of
// the reward, then the front shows a video (or, with none ready, asks for one and gives nothing).
#include "game/ads/AdsController.h"

namespace bw::game {

template <class Owner>
void WatchRewardedVideo(Owner* owner, void (Owner::*onReward)()) {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    ads->OnUserEarnedRewardEvent.DetachAll();
    ads->OnUserEarnedRewardEvent.Attach(owner, onReward);
    ads->ShowRewardedVideoAd();
}

inline void HideTopBannerIfAds() {
    if (AdsController* ads = AdsController::Instance()) ads->HideTopBanner();
}

}  // namespace bw::game
