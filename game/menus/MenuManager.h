#pragma once
// The menu scene's navigator: it owns the registered panels and popups, shows one panel at a time
// with a stack of the panels to return to, raises popups above everything shown before them, and
// may put an interstitial in front of a panel change behind a full-screen cover.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/menus/AbstractMenu.h"
#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class CongratesMessagePanel;

class MenuManager final : public Behaviour {
public:
    static constexpr float kInterstitialDelaySeconds = 0.5f;

    static inline Handle<MenuManager> instance;
    // Process-wide: they outlive the menu scene.
    static inline bool ismainmenutriggered = false;   // the "mainmenu" event went out in this launch
    static inline bool showInterAdExitPanel = false;  // the main menu's back button may show one interstitial
    static inline bool showLevelScreen = false;       // the next menu start opens the level selection
    static inline bool goingFromMenu = false;         // read by the gameplay controller; never set here

    std::vector<Handle<AbstractMenu>> UIPanels;
    Handle<AbstractMenu> currentVisiblePanel;
    Handle<AbstractMenu> previousPanel;
    /// The way back; its bottom entry is the empty panel pushed by the first forward step.
    std::vector<Handle<AbstractMenu>> mainUIPanelStack;
    std::vector<Handle<AbstractUIPopup>> UIPopups;
    Handle<AbstractUIPopup> lastVisiblePopups;
    Handle<AbstractUIPopup> previousPopUps;
    Handle<CongratesMessagePanel> mesasagePanel;  // looked up on first use
    Handle<SceneObject> adloadingScreenObj;       // the cover while an interstitial is put up
    Handle<SceneObject> bannerBg;                 // the backdrop behind the banner
    std::string moreGamesLink;                    // the publisher's collection in the app store
    std::string privacyLink;

    static void Describe(FieldTable<MenuManager>& t);

    AbstractMenu* GetAbstractMenu(UIPanelType type) const;
    AbstractUIPopup* GetAbstractUIPopup(UIPopupsType type) const;
    void ShowUIPanel(AbstractMenu* uipanel, bool canShowAd);
    void ShowMenuPanelAfterAdInter(AbstractMenu* uipanel);
    void ShowDelayedInterstitial();
    void PanelBackTraversing();
    void ShowGarageDirect();
    void ShowUIPopups(AbstractUIPopup* popup);
    void ShowMessagePopup(const std::string& title, const std::string& message,
                          const std::string& _cancelButtonText);
    void ShowBannerBg(bool v);
    void LoadLevel();
    void ChangeScreenResolution();
    void OnMoreGames();
    void OnPrivacy();
    void OnRateUs();
    void OpenLink(const std::string& _url);

    /// Shows the cover and runs `afterAd` once the interstitial closes (the only ad-closed listener
    /// then). Should the ad never come up, the cover gives up and runs it (ClearStuckCover).
    void AwaitInterstitial(std::function<void()> afterAd);
    /// The interstitial failed to show or never came: the cover goes and the pending step runs.
    void ClearStuckCover();
    bool WaitingForInterstitial() const { return bool(afterAd_); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void SetCoverShown(bool shown);
    void ApplyUnlockRules();

    std::function<void()> afterAd_;  // the step waiting behind the cover
};

}  // namespace bw::game
