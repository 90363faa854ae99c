/*
 * Fills the level grid of the current game mode and turns a click on an open level into the step
 * to the loading panel. The mode and its unlocked level are read from gameData each time, so
 * Initial can run again at every activation. A click goes to SelectLevel, which checks the lock,
 * stores the level and redraws the grid, then to ShowNextScreenUI, which moves on at once or
 * behind an interstitial.
 */
#include "game/menus/LevelController.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuSounds.h"
#include "game/state/DataManager.h"
#include "game/state/ModeProgress.h"

namespace bw::game {
namespace {

constexpr GameMode kModes[] = {GameMode::SimpleStuntMode, GameMode::GTStuntMode, GameMode::multiplayer,
                               GameMode::Parking};

// Initial and SelectLevel rely on this check before they dereference Grid(mode), which is null for
// a value it has no case for. A further mode needs this range, kModes, Grid and the container list
// extended together.
bool IsMode(GameMode mode) {
    return int(mode) >= 0 && int(mode) <= 3;
}

}  // namespace

void LevelController::Describe(FieldTable<LevelController>& t) {
    DescribeMenu(t);
    t.Field("lvlButtons", &LevelController::lvlButtons);
    t.Field("gtLvlButtons", &LevelController::gtLvlButtons);
    t.Field("mpLvlButtons", &LevelController::mpLvlButtons);
    t.Field("parkingLvlButtons", &LevelController::parkingLvlButtons);
    t.Field("simpleLevelContainer", &LevelController::simpleLevelContainer);
    t.Field("GtLevelContainer", &LevelController::GtLevelContainer);
    t.Field("mpLevelContainer", &LevelController::mpLevelContainer);
    t.Field("parkingLevelContainer", &LevelController::parkingLevelContainer);
    t.Field("unlockedLvlImage", &LevelController::unlockedLvlImage);
    t.Field("unlockLevels", &LevelController::unlockLevels);
    // Registered under the name that ShowNextScreenUI passes to CallLater.
    t.Method("DelayedInterstitial", &LevelController::DelayedInterstitial);
}

const std::vector<Handle<LevelButtonLayout>>* LevelController::Grid(GameMode mode) const {
    switch (mode) {
        case GameMode::SimpleStuntMode:
            return &lvlButtons;
        case GameMode::GTStuntMode:
            return &gtLvlButtons;
        case GameMode::multiplayer:
            return &mpLvlButtons;
        case GameMode::Parking:
            return &parkingLvlButtons;
    }
    return nullptr;
}

void LevelController::OnActivated() {
    DataManager* data = DataManager::instance.Get();
    if (testlevels && data) {
        // Has to come before Initial(), which reads the unlocked level back to draw the locks.
        for (GameMode mode : kModes) ModeProgress::Of(mode).SetUnlocked(data->gameData, unlockLevels);
        data->gameData.GtModeUnlockedVideoAdCount(kVideosThatUnlockEveryMode);
        data->gameData.MpModeUnlockedVideoAdCount(kVideosThatUnlockEveryMode);
        data->gameData.ParkingModeUnlockedVideoAdCount(kVideosThatUnlockEveryMode);
    }
    Initial();
}

// Replaces the base wiring: only the back button; the level buttons select their levels.
void LevelController::SetUpPanel() {
    if (backButton)
        backButton->clicked.Attach(static_cast<AbstractMenu*>(this), &AbstractMenu::BackFromThisPanel);
    for (GameMode mode : kModes) {
        const std::vector<Handle<LevelButtonLayout>>& grid = *Grid(mode);
        // The lambda copies i, so each button keeps its own zero-based level index; an empty entry
        // in the list is skipped.
        for (int i = 0; i < int(grid.size()); ++i)
            if (UiButton* button = grid[i] ? grid[i]->object().Get<UiButton>() : nullptr)
                button->clicked.Attach([this, i] { SelectLevel(i); });
    }
    Initial();
}

void LevelController::Initial() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    const GameMode mode = data->gameData.GameMode();
    if (!IsMode(mode)) return;
    RefreshGrid(*Grid(mode), ModeProgress::Of(mode).Unlocked(data->gameData));
    // The list must follow the enum's values, because the loop compares its index with int(mode)
    // to pick the one container to show.
    const Handle<SceneObject>* containers[] = {&simpleLevelContainer, &GtLevelContainer, &mpLevelContainer,
                                               &parkingLevelContainer};
    for (int m = 0; m < 4; ++m)
        if (SceneObject* container = containers[m]->Get()) container->SetActive(m == int(mode));
}

void LevelController::RefreshGrid(const std::vector<Handle<LevelButtonLayout>>& grid, int unlocked) {
    // Whole-number division: 12 unlocked in a grid of 10 logs page 1, and an empty grid logs 0
    // instead of dividing by zero.
    Log::Info("page levels " + std::to_string(grid.empty() ? 0 : unlocked / int(grid.size())));
    for (int i = 0; i < int(grid.size()); ++i) {
        LevelButtonLayout* button = grid[i].Get();
        if (!button) continue;
        char number[16];
        std::snprintf(number, sizeof number, "%02d", i + 1);
        if (button->levelTxt) button->levelTxt->text = number;
        // unlocked is the highest open index, not a count: at 3, buttons 01 to 04 are open, 04
        // reads "Current" and 05 onward show the lock.
        if (i == unlocked && button->levelStatus) button->levelStatus->text = "Current";
        if (button->buttonImage && unlockedLvlImage) button->buttonImage->texture = unlockedLvlImage;
        if (button->lockobj) button->lockobj->SetActive(i > unlocked);
    }
}

void LevelController::SelectLevel(int levelButtonNumber) {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    const GameMode mode = data->gameData.GameMode();
    if (!IsMode(mode)) return;
    const ModeProgress progress = ModeProgress::Of(mode);
    const int unlocked = progress.Unlocked(data->gameData);
    Log::Info(std::to_string(levelButtonNumber) + (mode == GameMode::SimpleStuntMode ? " simple " : " gt  ") +
              std::to_string(unlocked));
    // Equality passes, in step with the locks: with unlocked at 3, index 3 is accepted and 4 is
    // ignored.
    if (levelButtonNumber > unlocked) return;
    progress.SetLevel(data->gameData, levelButtonNumber);
    RefreshGrid(*Grid(mode), unlocked);
    ShowNextScreenUI();
}

void LevelController::ShowNextScreenUI() {
    AdsController* ads = AdsController::Instance();
    MenuManager* menus = MenuManager::instance.Get();
    if (ads && ads->CanShowIntestitialAdActivityCheck() && menus) {
        Handle<LevelController> self = this;
        // The waiting step is handed over before the ad is put up. It looks the manager up again
        // because it runs later, and takes the cover down before opening the loading panel.
        menus->AwaitInterstitial([self] {
            MenuManager* navigator = MenuManager::instance.Get();
            if (!navigator) return;
            if (navigator->adloadingScreenObj) navigator->adloadingScreenObj->SetActive(false);
            navigator->ShowUIPanel(navigator->GetAbstractMenu(UIPanelType::Loading), true);
        });
        // The count restarts when an ad is due; the other branch adds one for a choice made
        // without an ad.
        AdsController::activityCounter = 0;
        CallLater("DelayedInterstitial", kInterstitialDelaySeconds);
    } else {
        ++AdsController::activityCounter;
        if (menus) menus->ShowUIPanel(menus->GetAbstractMenu(UIPanelType::Loading), true);
    }
    PlayMenuSound(SoundsID::ButtonCick);
}

// The navigator's own step: it puts the ad up, or clears the cover when the ad went meanwhile.
void LevelController::DelayedInterstitial() {
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ShowDelayedInterstitial();
}

}  // namespace bw::game
