/*
 * Runs the exit popup around the ad banners: opening it turns the banner background off, Hide
 * restores it with the top banner, and the yes button goes to OnYesQuit. Managers are looked up at
 * each use and skipped when absent.
 */
#include "game/menus/QuitPanel.h"

#include "engine/core/Engine.h"
#include "engine/platform/AppServices.h"
#include "game/ads/AdsController.h"
#include "game/menus/Links.h"
#include "game/menus/MenuManager.h"

namespace bw::game {

void QuitPanel::SetUpPopup() {
    AbstractUIPopup::SetUpPopup();
    if (yesButton) yesButton->clicked.Attach(this, &QuitPanel::OnYesQuit);
}

void QuitPanel::OnActivated() {
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ShowBannerBg(false);
}

// Ads and background are put back first, then the base class closes the popup.
void QuitPanel::Hide() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideRectBanner();
        ads->ShowTopBanner();
    }
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ShowBannerBg(true);
    AbstractUIPopup::Hide();
}

void QuitPanel::OnYesQuit() {
    if (AdsController* ads = AdsController::Instance()) ads->HideTopBanner();
    if (AppServices* services = engine().GetSystem<AppServices>()) services->Quit();
}

void QuitPanel::KestrelLink() {
    OpenLinkAddress(engine(), kKestrelAddress);
}

void QuitPanel::SkyrunLink() {
    OpenLinkAddress(engine(), kSkyrunAddress);
}

}  // namespace bw::game
