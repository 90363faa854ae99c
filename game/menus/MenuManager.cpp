/*
 * Moves the menu scene between panels and popups. ShowUIPanel switches at once or, when an
 * interstitial is allowed and ready, parks the switch in afterAd_ behind the cover; the ad-closed
 * event or ClearStuckCover then runs it. A forward switch pushes the panel left behind, and
 * PanelBackTraversing pops it. The shared activity counter rises with direct switches, backward
 * steps and popups, and returns to 0 when ShowDelayedInterstitial runs.
 */
#include "game/menus/MenuManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppServices.h"
#include "game/ads/AdsController.h"
#include "game/menus/CongratesMessagePanel.h"
#include "game/menus/Links.h"
#include "game/state/DataManager.h"

namespace bw::game {

void MenuManager::Describe(FieldTable<MenuManager>& t) {
    t.Field("UIPanels", &MenuManager::UIPanels);
    t.Field("UIPopups", &MenuManager::UIPopups);
    t.Field("adloadingScreenObj", &MenuManager::adloadingScreenObj);
    t.Field("bannerBg", &MenuManager::bannerBg);
    t.Field("moreGamesLink", &MenuManager::moreGamesLink);
    t.Field("privacyLink", &MenuManager::privacyLink);
    t.Method("ShowDelayedInterstitial", &MenuManager::ShowDelayedInterstitial);
}

void MenuManager::OnCreated() {
    instance = this;
    // The clock belongs to the engine, so a scale left by an earlier scene would otherwise carry
    // over into the menus.
    engine().clock().SetTimeScale(1);
    // A link set in the scene wins; only an empty one takes the built-in address.
    if (moreGamesLink.empty()) moreGamesLink = kMoreGamesAddress;
    if (privacyLink.empty()) privacyLink = kPrivacyAddress;
}

void MenuManager::OnDestroyed() {
    // A listener left on the front would call into a scene that is gone.
    if (afterAd_)
        if (AdsController* ads = AdsController::Instance()) ads->OnAdClosedEvent.DetachAll();
}

// The menu start.
void MenuManager::OnFirstFrame() {
    // The order is static and outlives the scene, so each menu start winds it back.
    AbstractUIPopup::showOrder = AbstractUIPopup::kFirstShowOrder - 1;
    // The counters are settled before the first panel is shown, because the mode selection reads
    // them when it activates.
    ApplyUnlockRules();
    ShowUIPanel(GetAbstractMenu(UIPanelType::Mainmenu), false);
    if (!ismainmenutriggered) {
        ismainmenutriggered = true;
        if (AdsController* ads = AdsController::Instance()) ads->LogEvent("mainmenu");
    }
    // The request is cleared at once so that it serves one start only. The main menu was shown
    // just before, so the back step from the level selection leads there.
    if (showLevelScreen) {
        showLevelScreen = false;
        ShowUIPanel(GetAbstractMenu(UIPanelType::LevelSelection), false);
    }
}

// Progress in the earlier modes unlocks the GT and race modes; parking only opens by videos.
void MenuManager::ApplyUnlockRules() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    GameData& game = data->gameData;
    if (game.FirstimeOpen() == 0) game.FirstimeOpen(1);
    // A stored count of 2 is what ModeSelectionMenu takes as unlocked, so this must match its
    // kVideosToUnlock. With simple stunts at level 3 and GT at 0, GT opens and race stays as it
    // was; simple level 5 opens both.
    if (game.SimpleStuntUnlockLvl() >= 2) game.GtModeUnlockedVideoAdCount(2);
    if (game.SimpleStuntUnlockLvl() >= 5 || game.GtStuntUnlockLvl() >= 2) game.MpModeUnlockedVideoAdCount(2);
}

// Returns the first live panel with this identifier, or null, which ShowUIPanel accepts.
AbstractMenu* MenuManager::GetAbstractMenu(UIPanelType type) const {
    for (const Handle<AbstractMenu>& panel : UIPanels)
        if (panel && panel->panelID == type) return panel.Get();
    return nullptr;
}

AbstractUIPopup* MenuManager::GetAbstractUIPopup(UIPopupsType type) const {
    for (const Handle<AbstractUIPopup>& popup : UIPopups)
        if (popup && popup->popupId == type) return popup.Get();
    return nullptr;
}

void MenuManager::ShowUIPanel(AbstractMenu* uipanel, bool canShowAd) {
    AdsController* ads = AdsController::Instance();
    const bool adReady = ads && ads->CanShowIntestitialAdActivityCheck();
    if (!uipanel) return;  // no such panel in this scene: nothing at all happens
    if (canShowAd && adReady) {
        // The panel is held by handle because the step runs later; if it has gone by then, the
        // handle gives null and the switch is skipped, but the cover still clears.
        Handle<AbstractMenu> panel = uipanel;
        AwaitInterstitial([this, panel] {
            ShowMenuPanelAfterAdInter(panel.Get());
            SetCoverShown(false);
        });
        // The method is named by its string in Describe, so the two must be changed together.
        CallLater("ShowDelayedInterstitial", kInterstitialDelaySeconds);
        return;
    }
    ++AdsController::activityCounter;
    ShowMenuPanelAfterAdInter(uipanel);
}

void MenuManager::ShowMenuPanelAfterAdInter(AbstractMenu* uipanel) {
    // A panel that is already active is left alone; going on would push a second way back for the
    // same step.
    if (!uipanel || uipanel->object().ActiveSelf()) return;
    if (AbstractMenu* current = currentVisiblePanel.Get()) {
        current->Show(false);
        previousPanel = current;
    }
    uipanel->Show(true);
    currentVisiblePanel = uipanel;
    // The first switch has nothing to leave and pushes an empty handle. Going from the main menu
    // to a panel A then gives the stack [empty, main menu], with A as the visible panel and not on
    // the stack.
    mainUIPanelStack.push_back(previousPanel);
    Log::Info("panel stacked " + uipanel->object().name);
}

void MenuManager::ShowDelayedInterstitial() {
    AdsController* ads = AdsController::Instance();
    // Readiness is read before the show call, which may itself change it.
    const bool canShow = ads && ads->CanShowIntestitialAd();
    if (ads) ads->ShowInterstitialAd(false);
    AdsController::activityCounter = 0;
    // The ready ad went in the meantime: no closed report will come, so the cover does not wait.
    if (!canShow) ClearStuckCover();
}

void MenuManager::AwaitInterstitial(std::function<void()> afterAd) {
    afterAd_ = std::move(afterAd);
    if (AdsController* ads = AdsController::Instance()) {
        // Listeners left from an earlier wait are dropped, so one closed report runs one step.
        ads->OnAdClosedEvent.DetachAll();
        ads->OnAdClosedEvent.Attach([this] {
            if (AdsController* front = AdsController::Instance()) front->OnAdClosedEvent.DetachAll();
            // The member is emptied before the step runs, so the wait already counts as over and a
            // step that starts another wait does not lose it.
            if (auto step = std::exchange(afterAd_, nullptr)) step();
        });
    }
    SetCoverShown(true);
}

void MenuManager::ClearStuckCover() {
    // Does nothing when no step is pending, so a late call cannot run the step twice.
    if (!afterAd_) return;
    Log::Warning("the interstitial did not show; the cover clears and the menus go on");
    if (AdsController* ads = AdsController::Instance()) ads->OnAdClosedEvent.DetachAll();
    SetCoverShown(false);
    std::exchange(afterAd_, nullptr)();
}

void MenuManager::SetCoverShown(bool shown) {
    if (adloadingScreenObj) adloadingScreenObj->SetActive(shown);
}

void MenuManager::PanelBackTraversing() {
    // One entry means the bottom placeholder alone, so there is nowhere to go back to. With
    // [empty, main menu] the main menu is popped and shown, and the next call stops here.
    if (mainUIPanelStack.size() < 2) {
        Log::Info("top panel is mainmenu that cann't be pop out");
        return;
    }
    Handle<AbstractMenu> top = mainUIPanelStack.back();
    mainUIPanelStack.pop_back();
    if (top) top->Show(true);
    if (AbstractMenu* current = currentVisiblePanel.Get()) current->Show(false);
    currentVisiblePanel = top;
    ++AdsController::activityCounter;
}

void MenuManager::ShowGarageDirect() {
    ShowUIPanel(GetAbstractMenu(UIPanelType::StoreSelection), true);
}

void MenuManager::ShowUIPopups(AbstractUIPopup* popup) {
    if (!popup) {
        Log::Info("Popup not found in list");
        return;
    }
    previousPopUps = popup;
    ++AdsController::activityCounter;
    popup->Show();
    lastVisiblePopups = popup;
}

// Only the message is used; the title and button text are ignored. The component is looked up once
// and kept. Without the popup or its component nothing is shown, while a missing text widget still
// lets the popup appear.
void MenuManager::ShowMessagePopup(const std::string&, const std::string& message, const std::string&) {
    AbstractUIPopup* popup = GetAbstractUIPopup(UIPopupsType::CongratesMessage);
    if (!mesasagePanel && popup) mesasagePanel = popup->object().Get<CongratesMessagePanel>();
    if (!popup || !mesasagePanel) return;
    if (mesasagePanel->messageTxt) mesasagePanel->messageTxt->text = message;
    ShowUIPopups(popup);
}

void MenuManager::ShowBannerBg(bool v) {
    // The backdrop stays hidden without a network even when it is asked for.
    if (bannerBg) bannerBg->SetActive(v && NetworkReachable(engine()));
}

void MenuManager::LoadLevel() {
    engine().scenes().LoadAsync(engine().scenes().ActiveBuildIndex() + 1);
}

void MenuManager::ChangeScreenResolution() {
    // The cameras here always take the window's aspect, so only the resolution is set.
    if (AppServices* services = engine().GetSystem<AppServices>()) services->SetResolution({800, 480}, true);
}

void MenuManager::OnMoreGames() {
    OpenLinkIfReachable(engine(), moreGamesLink);
}

void MenuManager::OnPrivacy() {
    OpenLinkIfReachable(engine(), privacyLink);
}

void MenuManager::OnRateUs() {
    OpenStorePage(engine());
}

void MenuManager::OpenLink(const std::string& _url) {
    OpenLinkAddress(engine(), _url);
}

}  // namespace bw::game
