/*
 * Wires the main menu's buttons to links, popups, the rewarded video and the next panel.
 * SetUpPanel attaches the listeners, while OnActivated brings the top banner back with the panel.
 * Popups go through MenuManager, except that the Escape key switches the exit object on directly.
 * Widgets, adverts and the manager may all be absent, in which case that part is skipped.
 */
#include "game/menus/MainmenuPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedVideo.h"
#include "game/menus/Links.h"
#include "game/menus/MenuManager.h"
#include "game/menus/VideoCoins.h"

namespace bw::game {

void MainmenuPanel::Describe(FieldTable<MainmenuPanel>& t) {
    DescribeMenu(t);
    t.Field("moregamesBtn", &MainmenuPanel::moregamesBtn);
    t.Field("rateusBtn", &MainmenuPanel::rateusBtn);
    t.Field("privacyPolicyBtn", &MainmenuPanel::privacyPolicyBtn);
    t.Field("showItemStoreBtn", &MainmenuPanel::showItemStoreBtn);
    t.Field("coinsButton", &MainmenuPanel::coinsButton);
    t.Field("watchadBtn", &MainmenuPanel::watchadBtn);
    t.Field("quitpanel", &MainmenuPanel::quitpanel);
    t.Field("moregamesLink", &MainmenuPanel::moregamesLink);
    t.Field("privacypolicyLink", &MainmenuPanel::privacypolicyLink);
}

void MainmenuPanel::OnActivated() {
    if (AdsController* ads = AdsController::Instance()) ads->ShowTopBanner();
}

void MainmenuPanel::SetUpPanel() {
    // The base wiring runs first; the buttons attached below are the ones this panel adds to it.
    AbstractMenu::SetUpPanel();
    if (watchadBtn) watchadBtn->clicked.Attach(this, &MainmenuPanel::WatchVideoEarnReward);
    if (rateusBtn) rateusBtn->clicked.Attach(this, &MainmenuPanel::RateUs);
    if (privacyPolicyBtn) privacyPolicyBtn->clicked.Attach(this, &MainmenuPanel::PrivacyPolicy);
    if (moregamesBtn) moregamesBtn->clicked.Attach(this, &MainmenuPanel::MoreGames);
    // NextScreen is a member of AbstractMenu, so the object is passed as that type to match the
    // method pointer.
    if (showItemStoreBtn)
        showItemStoreBtn->clicked.Attach(static_cast<AbstractMenu*>(this), &AbstractMenu::NextScreen);
    if (coinsButton) coinsButton->clicked.Attach(this, &MainmenuPanel::ShowCoinsPopup);
    if (AdsController* ads = AdsController::Instance()) ads->LogEvent("main_menu");
}

// This path bypasses BackFromThisPanel, so Escape neither changes the banners nor asks for an
// interstitial.
void MainmenuPanel::OnFrame() {
    const Input* input = engine().GetSystem<Input>();
    if (input && input->KeyDown(Key::Escape) && quitpanel) quitpanel->SetActive(true);
}

void MainmenuPanel::ShowCoinsPopup() {
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowUIPopups(menus->GetAbstractUIPopup(UIPopupsType::Store));
}

// There is no panel behind the main menu: its back button offers the exit popup instead.
void MainmenuPanel::BackFromThisPanel() {
    AdsController* ads = AdsController::Instance();
    if (ads) {
        ads->HideTopBanner();
        ads->ShowRectBanner();
        // The flag is used up only when an interstitial can be shown; with none ready it stays set
        // for a later press.
        if (MenuManager::showInterAdExitPanel && ads->CanShowIntestitialAd()) {
            ads->ShowInterstitialAd(false);
            MenuManager::showInterAdExitPanel = false;
        }
    }
    // The popup is requested whether or not an advert was, and a scene without an exit popup only
    // logs a line.
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowUIPopups(menus->GetAbstractUIPopup(UIPopupsType::Exit));
}

void MainmenuPanel::WatchVideoEarnReward() {
    WatchRewardedVideo(this, &MainmenuPanel::GiveCoinsReward);
}

void MainmenuPanel::GiveCoinsReward() {
    GiveVideoCoins();
}

void MainmenuPanel::RateUs() {
    OpenStorePage(engine());
}

// Unlike MenuManager::OnMoreGames, this does not test the network first, and an empty link field
// opens nothing.
void MainmenuPanel::MoreGames() {
    OpenLinkAddress(engine(), moregamesLink);
}

void MainmenuPanel::PrivacyPolicy() {
    OpenLinkAddress(engine(), privacypolicyLink);
}

void MainmenuPanel::OpenURL(const std::string& url) {
    OpenLinkAddress(engine(), url);
}

}  // namespace bw::game
