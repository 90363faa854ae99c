/*
 * Wires the popup's two buttons and takes the rectangular banner down whenever the popup becomes
 * active. A click on the video button starts WatchRewardedVideo, and the coins come through
 * GiveReward.
 */
#include "game/menus/StorePanel.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedVideo.h"
#include "game/menus/Links.h"
#include "game/menus/MenuManager.h"
#include "game/menus/VideoCoins.h"

namespace bw::game {

void StorePanel::SetUpPopup() {
    AbstractUIPopup::SetUpPopup();
    if (watchVideoButton) watchVideoButton->clicked.Attach(this, &StorePanel::WatchVideoEarnReward);
    if (closeButton) closeButton->clicked.Attach(this, &StorePanel::HideStorePanel);
}

void StorePanel::OnActivated() {
    if (AdsController* ads = AdsController::Instance()) ads->HideRectBanner();
}

void StorePanel::WatchVideoEarnReward() {
    // GiveReward is passed on as a callback, so the click itself pays nothing; the payment waits
    // for that call.
    WatchRewardedVideo(this, &StorePanel::GiveReward);
}

void StorePanel::GiveReward() {
    GiveVideoCoins();
}

void StorePanel::HideTopBannerad() {
    if (AdsController* ads = AdsController::Instance()) ads->HideTopBanner();
}

void StorePanel::OpenURL(const std::string& url) {
    OpenLinkAddress(engine(), url);
}

void StorePanel::HideStorePanel() {
    object().SetActive(false);
}

}  // namespace bw::game
