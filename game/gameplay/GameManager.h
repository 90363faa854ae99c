#pragma once
// The controller of the gameplay scene, one per scene load. At the scene's first frame it reads
// the saved mode, level number and the garage's four cars, sets gravity and the banners, and goes
// on to InitGamePlay (or lets the mode's intro call it): the level is made from the mode's list, the
// four cars are placed at the mode's spawn points, and the driver selection opens (or, skipped,
// the fourth car is driven at once). While the player drives,
// the level's volumes call its operations (checkpoint sign, wrong-way warning, drowning, coins), and
// every frame it tunes the on-screen buttons to the car's speed.
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/cameras/CameraViewPosition.h"
#include "game/gameplay/LevelFailCause.h"
#include "game/state/GameMode.h"

namespace bw {
class Animator;
class Atmosphere;
class Camera;
class CarCamera;
class DrivingButtons;
class SceneObject;
class Template;
class Transform;
class UiButton;
class UiImage;
class UiText;
class VehicleController;
}  // namespace bw

namespace bw::game {

class CarAutoSteeringAngle;
class CarsContainer;
class CharcterSelection;
class FlashImage;
class LevelsContainer;
class MPLevel;
class RateusPopup;
class TextAnimation;

class GameManager final : public Behaviour {
public:
    static inline Handle<GameManager> instance;

    Handle<Camera> mainCamera;              // the driving camera
    Handle<CarCamera> carCamera;            // the chase camera
    Handle<VehicleController> carControl;   // working: the current car
    Handle<DrivingButtons> drivingButtons;  // the on-screen driving buttons
    std::shared_ptr<Template> cutsceneObjMode1, cutsceneObjMode2, cutsceneObjMode3, cutsceneObjMode4;
    Handle<CarAutoSteeringAngle> autoSteering;    // working: the steering assist of the current car
    Handle<CharcterSelection> charcterSelection;  // the driver line-up and the boarding
    Handle<SceneObject> characterGroupSimpleMode, characterGroupGtMode, characterGroupMultiplayer;
    Handle<Transform> simpleModeCarsSpawnGroupTransform;  // holds the car spawn points

    /// Raised by the finish volumes.
    static inline Notification<> OnLevelComplete;

    bool skipCharSelection = false;  // no intro, no driver selection: the fourth car is driven at once
    /// For a whole run (the command line's --skip-intro-and-drivers): every level starts as if
    /// skipCharSelection were authored on.
    static inline bool skipIntroAndDriversForRun = false;
    Handle<Atmosphere> seaSkybox;  // the sky every level gets
    Handle<SceneObject> seawaterLayerObj;
    Handle<SceneObject> characterSelectionCamera;
    Handle<UiButton> pauseSceneBtn;
    Handle<SceneObject> lvlCompletePanelObj, lvlFailPanelObj, wastedPanelObj, gameplayPanelObj,
        charcterSelectionPanelObj, pausePanel, loadingPanel, bannerBG;
    Handle<RateusPopup> rateusPanel;
    Handle<UiText> wrongDirectionObj;
    Handle<TextAnimation> textAnimation;  // floating texts, called from events bound in the scene
    Handle<UiImage> seaDrowningImg;
    Handle<Animator> seaImageAnimator;  // the sea overlay, with the bool parameter "FadeIn"
    Handle<FlashImage> flashImage;      // the screen flash of the boosters
    Handle<SceneObject> checkpointObj;
    Handle<UiText> coinsCollectedText;
    int coinsAmount = 0;

    std::shared_ptr<LevelsContainer> careerLevelContainer, gtStuntLevelContainer, multiplayerLevelContainer,
        ParkingLevelContainer;
    std::shared_ptr<CarsContainer> carsContainer;
    /// Four spawn points per mode, each with a CarAreaTrigger; carSpawnPos becomes the saved mode's.
    std::vector<Handle<Transform>> carSpawnPos, gtModeCarSpawnPos, multiplayerCarSpawnPos, ParkingCarSpawnPos;

    int currentLevel = 0;
    int currentCar = 0;      // working: the car id of garage slot 1
    bool testLevel = false;  // writes this scene's currentLevel and gameMode into the saved state at start
    int car1Id = 0, car2Id = 1, car3Id = 2, car4Id = 3;
    Handle<SceneObject> lvl;  // working: the level made by InitGamePlay
    Handle<MPLevel> mPLevel;  // working: the race part of the level, race mode only
    int racePlace = 0;        // working: the player's place at a race's finish; 0 until it finishes
    int pauseAdCounter = 2;
    Handle<SceneObject> adLoadingTranstionObj;  // covers the screen while an interstitial comes up
    bool levelCompleted = false, islevelSpawned = false, islevelPaused = false;
    bool levelFailed = false;                              // working: the level is ending as failed
    LevelFailCause failCause = LevelFailCause::FellInSea;  // working: why, once it failed
    GameMode gameMode = GameMode::SimpleStuntMode;
    Tween tween;  // working: the wrong-way warning's blink

    /// Detaches here too: an engine torn down as a whole skips the deactivation, and the finish
    /// volumes' notification outlives every controller.
    ~GameManager() override { OnLevelComplete.Detach(this, &GameManager::LevelComplete); }

    static void Describe(FieldTable<GameManager>& t);

    /// Makes the level and the cars and opens the driver selection; runs once per scene, whoever calls first.
    void InitGamePlay();
    /// Makes this car the current one, with its steering assist (the car areas call it).
    void MakeCurrent(VehicleController* car);

    void ShowCheckPoint();
    /// The side-view volumes call it; the view is ignored and the camera stays as it is.
    void SwitchCameraToSideView(CameraViewPosition cameraView);
    void SwitchCameraToStunt(bool _stuntCameraEnable);
    void PlayWrongDirectoinAnimation(bool play);
    /// The car sank (true: the sea overlay fades in) or a parking crash: the level ends as failed.
    /// Only the first call of a level acts; its cause is what the failed panel tells.
    void CameraDrowningEffect(bool _fadein, LevelFailCause cause = LevelFailCause::FellInSea);
    void UpdateCoinsCollected();
    void KestrelLink();
    void SkyrunLink();

    // How a level ends and what comes after it.
    /// The finish volumes call it; only the first call while driving acts.
    void FinishLevel();
    void RestartScene();
    void NextLevel();
    void LoadMainMenu();
    void ShowPausePanel();
    void ResumeGame();
    /// Runs one of these on the live controller, if there is one (the panels' buttons).
    static void OnLive(void (GameManager::*operation)()) {
        if (GameManager* live = instance.Get()) (live->*operation)();
    }

    /// The highest unlocked level the next-level step still moves a mode's level number towards.
    static constexpr int kLastProgressingLevel = 26;
    /// Seconds behind the loading panel before every scene load.
    static constexpr float kSceneLoadWaitSeconds = 4;
    /// The saved count of returns to the menu since the last interstitial shown for them.
    static constexpr const char* kMenuReturnsKey = "mYcount";

    /// How fast a held on-screen button moves its input: slowly once the car is fast, so steering
    /// at speed is gentle.
    static float ButtonSensitivityAt(float speedKmh);

    /// The draw of the past-the-end level rule; tests seed it.
    std::mt19937& LevelDraw() { return levelDraw_; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ReadSavedState();
    void SetUpBanners();
    void StartLevelOrIntro();
    void SpawnLevel();
    void PlaceGroupsForRace();
    void SpawnCars();
    void StartDriving();
    void OpenDriverSelection();
    void ShowSea();
    void KeepDriverGroupOfMode();
    void ReleaseMemoryByRemovingPrefabs();
    void ApplySfxVolume();
    void TuneButtonSensitivity();
    void HideCheckPoint();
    void MoveBackTowardsMainCamera();
    LevelsContainer* LevelsOfMode() const;

    Routine FinishPanel();
    void LevelComplete();
    void ShowLevelCompletePanel();
    void UnlockNextLevelOfMode();
    void ShowWastedPanel();
    void FailedPanel();
    Routine LoadSene(int sceneIndex);
    void ShowTopBannerIfOnline();
    void SetCarSoundsActive(bool active);

    std::mt19937 levelDraw_{std::random_device{}()};
};

}  // namespace bw::game
