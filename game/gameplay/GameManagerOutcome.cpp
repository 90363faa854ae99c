// How a level ends: the finish, the level-complete and failed panels, the pause, and the scene
// loads of restart, next level and the return to the menu.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/AppServices.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiButton.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/RateusPopup.h"
#include "game/state/DataManager.h"
#include "game/state/ModeProgress.h"

namespace bw::game {
namespace {

// Counted from the finish. The complete panel's delay starts after it, so LevelComplete runs 2 + 4
// = 6 seconds after FinishLevel.
constexpr float kCelebrationDelaySeconds = 2;
constexpr float kCompletePanelDelaySeconds = 4;
constexpr float kFailedPanelDelaySeconds = 1;
constexpr float kPausedTimeScale = 1e-10f;  // not 0: physics, tweens and timed calls hold, the frame goes on
// Compared before counting: from 0, three pauses raise the counter to 3, and the fourth shows the
// ad and resets it.
constexpr int kPausesPerInterstitial = 3;
// Compared after counting: from a stored 0, the first return saves 1, and the second reaches 2,
// shows the ad and saves 0.
constexpr int kMenuReturnsPerInterstitial = 2;
constexpr GameMode kNextLevelOrder[] = {GameMode::GTStuntMode, GameMode::SimpleStuntMode,
                                        GameMode::multiplayer, GameMode::Parking};

void PlayIfRegistry(SoundsID id) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(id);
}

}  // namespace

// LevelComplete can be reached in two ways: through this event, and directly at the end of
// FinishPanel. OnDeactivated must detach the same pair, or the event would still call a
// deactivated manager.
void GameManager::OnActivated() {
    OnLevelComplete.Attach(this, &GameManager::LevelComplete);
}

void GameManager::OnDeactivated() {
    OnLevelComplete.Detach(this, &GameManager::LevelComplete);
}

// The gameplay panel doubles as the guard. Hiding it here makes a second finish a no-op, and
// CameraDrowningEffect hides it too, so a failed level cannot be finished. In turn levelCompleted
// keeps a fall during the celebration from failing the level.
void GameManager::FinishLevel() {
    if (!gameplayPanelObj || !gameplayPanelObj->ActiveSelf() || islevelPaused) return;
    levelCompleted = true;
    gameplayPanelObj->SetActive(false);
    PlayIfRegistry(SoundsID::wintrigger);
    StartRoutine(FinishPanel());
}

Routine GameManager::FinishPanel() {
    co_await WaitSeconds{kCelebrationDelaySeconds};
    // Checked after the wait, as the car may be gone by then. Until this point the car has not
    // been braked, so it can roll on past the finish.
    if (carControl) {
        carControl->permanentBrake = true;
        PlayIfRegistry(SoundsID::FinishCelebration);
        if (carControl->audioSourcesObject) carControl->audioSourcesObject->SetActive(false);
    }
    co_await WaitSeconds{kCompletePanelDelaySeconds};
    LevelComplete();
}

void GameManager::LevelComplete() {
    if (bannerBG) bannerBG->SetActive(false);
    DataManager* data = DataManager::instance.Get();
    RateusPopup* rating = rateusPanel.Get();
    // Offered at levels 2 and 8 while the stored rating is 0. This is the number being played, so
    // a drawn level 8 counts too.
    const bool offerRating =
        (currentLevel == 2 || currentLevel == 8) && data && data->gameData.RatedThisGame() == 0;
    // Both buttons of the popup lead on to the complete panel, so it appears once the player has
    // answered. Without a popup the panel opens directly.
    if (offerRating && rating) {
        for (UiButton* button : {rating->backButton.Get(), rating->hideButton.Get()})
            if (button) button->clicked.Attach(this, &GameManager::ShowLevelCompletePanel);
        rating->object().SetActive(true);
    } else {
        ShowLevelCompletePanel();
    }
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideTopBanner();
        ads->ShowInterstitialAd(false);
        ads->ShowRectBanner();
    }
    // Does not wait for the rating popup. The unlock has to be stored before NextLevel, which
    // steps on only while the level is below the unlocked number.
    UnlockNextLevelOfMode();
    if (AdsController* ads = AdsController::Instance())
        ads->LogEvent("lvl_comp_" + std::to_string(currentLevel), gameMode);
}

void GameManager::ShowLevelCompletePanel() {
    if (lvlCompletePanelObj) lvlCompletePanelObj->SetActive(true);
}

// The stored level number decides, not currentLevel: they differ while a drawn level is played.
void GameManager::UnlockNextLevelOfMode() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    const ModeProgress progress = ModeProgress::Of(gameMode);
    GameData& game = data->gameData;
    // Level 5 with 5 unlocked opens 6; replaying level 3 with 5 unlocked changes nothing.
    if (progress.Level(game) >= progress.Unlocked(game))
        progress.SetUnlocked(game, progress.Unlocked(game) + 1);
}

// CameraDrowningEffect schedules this by its name as a string, so a rename has to change that
// string too. The same holds for FailedPanel below.
void GameManager::ShowWastedPanel() {
    PlayIfRegistry(SoundsID::wasted);
    if (wastedPanelObj) wastedPanelObj->SetActive(true);
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideRectBanner();
        ads->ShowInterstitialAd(false);
        ads->LogEvent("lvl_failed_" + std::to_string(currentLevel), gameMode);
    }
    CallLater("FailedPanel", kFailedPanelDelaySeconds);
}

// Takes over from the wasted panel and brings back the rect banner that ShowWastedPanel hid.
void GameManager::FailedPanel() {
    if (lvlFailPanelObj) lvlFailPanelObj->SetActive(true);
    if (bannerBG) bannerBG->SetActive(false);
    if (wastedPanelObj) wastedPanelObj->SetActive(false);
    if (AdsController* ads = AdsController::Instance()) ads->ShowRectBanner();
}

// The flag makes FinishLevel and CameraDrowningEffect return early while the pause lasts. The
// slowed clock stays until ResumeGame, RestartScene or LoadMainMenu sets it back to 1.
void GameManager::ShowPausePanel() {
    islevelPaused = true;
    if (pausePanel) pausePanel->SetActive(true);
    SetCarSoundsActive(false);
    PlayIfRegistry(SoundsID::ButtonCick);
    AdsController* ads = AdsController::Instance();
    if (ads) {
        ads->HideTopBanner();
        ads->ShowRectBanner();
    }
    if (pauseAdCounter >= kPausesPerInterstitial) {
        pauseAdCounter = 0;
        if (ads) ads->ShowInterstitialAd(false);
    } else {
        ++pauseAdCounter;
    }
    if (bannerBG) bannerBG->SetActive(false);
    engine().clock().SetTimeScale(kPausedTimeScale);
}

void GameManager::ResumeGame() {
    islevelPaused = false;
    // Both banners go first, so that when ShowTopBannerIfOnline finds no connection or no loaded
    // banner, none is left over the game.
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideTopBanner();
        ads->HideRectBanner();
    }
    ShowTopBannerIfOnline();
    SetCarSoundsActive(true);
    PlayIfRegistry(SoundsID::ButtonCick);
    if (pausePanel) pausePanel->SetActive(false);
    engine().clock().SetTimeScale(1);
}

void GameManager::RestartScene() {
    if (DataManager* data = DataManager::instance.Get()) data->gameData.Restartedlvlno(currentLevel);
    if (AdsController* ads = AdsController::Instance()) ads->HideRectBanner();
    PlayIfRegistry(SoundsID::ButtonCick);
    // Restart can come from the pause, and the wait in LoadSene would hardly advance on the paused
    // clock.
    engine().clock().SetTimeScale(1);
    // A kinematic body is no longer moved by forces or gravity, so the car stays put while the
    // scene loads.
    if (RigidBody* body = carControl ? carControl->Body() : nullptr) body->SetMotion(BodyMotion::Kinematic);
    if (loadingPanel) loadingPanel->SetActive(true);
    StartRoutine(LoadSene(engine().scenes().ActiveBuildIndex()));
}

// Steps the stored level of each mode that has a later one unlocked, then reloads the same scene,
// which reads the new number. Level 4 with 5 unlocked becomes 5; level 5 with 5 unlocked stays. A
// mode whose unlocked number is past kLastProgressingLevel is left alone.
void GameManager::NextLevel() {
    if (DataManager* data = DataManager::instance.Get()) {
        for (GameMode mode : kNextLevelOrder) {
            const ModeProgress progress = ModeProgress::Of(mode);
            GameData& game = data->gameData;
            if (progress.Level(game) < progress.Unlocked(game) &&
                progress.Unlocked(game) <= kLastProgressingLevel)
                progress.SetLevel(game, progress.Level(game) + 1);
        }
    }
    PlayIfRegistry(SoundsID::ButtonCick);
    if (loadingPanel) loadingPanel->SetActive(true);
    StartRoutine(LoadSene(engine().scenes().ActiveBuildIndex()));
}

void GameManager::LoadMainMenu() {
    engine().clock().SetTimeScale(1);
    MenuManager::showLevelScreen = true;  // the menus open on the level selection of the mode just played
    AdsController* ads = AdsController::Instance();
    if (ads) {
        ads->HideRectBanner();
        ads->HideTopBanner();
    }
    if (loadingPanel) loadingPanel->SetActive(true);
    // The count is kept in the store, so it carries on across scene loads.
    KeyValueStore& store = StoreService::Of(engine());
    const int returns = store.GetInt(kMenuReturnsKey) + 1;
    if (returns >= kMenuReturnsPerInterstitial) {
        if (ads) ads->ShowInterstitialAd(false);
        store.SetInt(kMenuReturnsKey, 0);
    } else {
        store.SetInt(kMenuReturnsKey, returns);
    }
    PlayIfRegistry(SoundsID::ButtonCick);
    // The menu is taken to be the scene just before this one in the build order, so reordering the
    // scenes would break it.
    StartRoutine(LoadSene(engine().scenes().ActiveBuildIndex() - 1));
}

Routine GameManager::LoadSene(int sceneIndex) {
    // Leaves the loading panel on screen before the load begins. The rect banner is hidden again
    // afterwards, in case one was shown during the wait.
    co_await WaitSeconds{kSceneLoadWaitSeconds};
    if (AdsController* ads = AdsController::Instance()) ads->HideRectBanner();
    engine().scenes().LoadAsync(sceneIndex);
}

void GameManager::ShowTopBannerIfOnline() {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    const AppServices* services = engine().GetSystem<AppServices>();
    // A missing AppServices counts as offline. The background is shown only together with a loaded
    // banner, so it never stands empty.
    const bool online = services && services->Reachability() != NetworkReachability::NotReachable;
    if (online && ads->bannerloaded) {
        if (bannerBG) bannerBG->SetActive(true);
        ads->ShowBannerTopRight();
    }
}

// Switches the object that carries the car's audio sources, so the car falls silent in the pause
// while other sounds, such as the button click, still play.
void GameManager::SetCarSoundsActive(bool active) {
    if (carControl && carControl->audioSourcesObject) carControl->audioSourcesObject->SetActive(active);
}

}  // namespace bw::game
