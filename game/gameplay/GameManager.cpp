/*
 * Brings a gameplay scene from its creation to the start of a level, then tunes the driving input
 * on every frame. OnCreated claims the shared instance; OnFirstFrame settles the mode, level
 * number and cars before StartLevelOrIntro goes on to InitGamePlay, directly or by way of an
 * intro. That order matters, because gameMode decides the spawn points, the intro and the level
 * list. Without a DataManager the authored values stand in for the saved ones.
 */
#include "game/gameplay/GameManager.h"

#include <string>

#include "engine/character/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/ads/AdsController.h"
#include "game/audio/AudioManager.h"
#include "game/drivers/CharcterSelection.h"
#include "game/effects/FlashImage.h"
#include "game/effects/TextAnimation.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/LevelsContainer.h"
#include "game/menus/RateusPopup.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

constexpr Vec3 kLevelGravity{0, -9.81f, 0};
// The limit itself still counts as slow: 50 km/h gives a sensitivity of 5, and 51 gives 1.
constexpr float kFastCarKmh = 50;
constexpr float kFastCarButtonSensitivity = 1;
constexpr float kSlowCarButtonSensitivity = 5;

}  // namespace

// Lists the authored fields and the methods that can be reached by name. Working fields such as
// carControl, lvl and levelFailed are left out, since they are filled in during play.
void GameManager::Describe(FieldTable<GameManager>& t) {
    t.Field("mainCamera", &GameManager::mainCamera);
    t.Field("carCamera", &GameManager::carCamera);
    t.Field("drivingButtons", &GameManager::drivingButtons);
    t.Field("cutsceneObjMode1", &GameManager::cutsceneObjMode1);
    t.Field("cutsceneObjMode2", &GameManager::cutsceneObjMode2);
    t.Field("cutsceneObjMode3", &GameManager::cutsceneObjMode3);
    t.Field("cutsceneObjMode4", &GameManager::cutsceneObjMode4);
    t.Field("charcterSelection", &GameManager::charcterSelection);
    t.Field("characterGroupSimpleMode", &GameManager::characterGroupSimpleMode);
    t.Field("characterGroupGtMode", &GameManager::characterGroupGtMode);
    t.Field("characterGroupMultiplayer", &GameManager::characterGroupMultiplayer);
    t.Field("simpleModeCarsSpawnGroupTransform", &GameManager::simpleModeCarsSpawnGroupTransform);
    t.Field("skipCharSelection", &GameManager::skipCharSelection);
    t.Field("seaSkybox", &GameManager::seaSkybox);
    t.Field("seawaterLayerObj", &GameManager::seawaterLayerObj);
    t.Field("characterSelectionCamera", &GameManager::characterSelectionCamera);
    t.Field("pauseSceneBtn", &GameManager::pauseSceneBtn);
    t.Field("lvlCompletePanelObj", &GameManager::lvlCompletePanelObj);
    t.Field("lvlFailPanelObj", &GameManager::lvlFailPanelObj);
    t.Field("wastedPanelObj", &GameManager::wastedPanelObj);
    t.Field("gameplayPanelObj", &GameManager::gameplayPanelObj);
    t.Field("charcterSelectionPanelObj", &GameManager::charcterSelectionPanelObj);
    t.Field("pausePanel", &GameManager::pausePanel);
    t.Field("loadingPanel", &GameManager::loadingPanel);
    t.Field("bannerBG", &GameManager::bannerBG);
    t.Field("rateusPanel", &GameManager::rateusPanel);
    t.Field("wrongDirectionObj", &GameManager::wrongDirectionObj);
    t.Field("textAnimation", &GameManager::textAnimation);
    t.Field("seaDrowningImg", &GameManager::seaDrowningImg);
    t.Field("seaImageAnimator", &GameManager::seaImageAnimator);
    t.Field("flashImage", &GameManager::flashImage);
    t.Field("checkpointObj", &GameManager::checkpointObj);
    t.Field("coinsCollectedText", &GameManager::coinsCollectedText);
    t.Field("careerLevelContainer", &GameManager::careerLevelContainer);
    t.Field("gtStuntLevelContainer", &GameManager::gtStuntLevelContainer);
    t.Field("multiplayerLevelContainer", &GameManager::multiplayerLevelContainer);
    t.Field("ParkingLevelContainer", &GameManager::ParkingLevelContainer);
    t.Field("carsContainer", &GameManager::carsContainer);
    t.Field("carSpawnPos", &GameManager::carSpawnPos);
    t.Field("gtModeCarSpawnPos", &GameManager::gtModeCarSpawnPos);
    t.Field("multiplayerCarSpawnPos", &GameManager::multiplayerCarSpawnPos);
    t.Field("ParkingCarSpawnPos", &GameManager::ParkingCarSpawnPos);
    t.Field("currentLevel", &GameManager::currentLevel);
    t.Field("testLevel", &GameManager::testLevel);
    t.Field("car1Id", &GameManager::car1Id);
    t.Field("car2Id", &GameManager::car2Id);
    t.Field("car3Id", &GameManager::car3Id);
    t.Field("car4Id", &GameManager::car4Id);
    t.Field("adLoadingTranstionObj", &GameManager::adLoadingTranstionObj);
    t.Field("gameMode", &GameManager::gameMode);
    t.Method("InitGamePlay", &GameManager::InitGamePlay);
    t.Method("HideCheckPoint", &GameManager::HideCheckPoint);
    t.Method("MoveBackTowardsMainCamera", &GameManager::MoveBackTowardsMainCamera);
    t.Method("ShowWastedPanel", &GameManager::ShowWastedPanel);
    t.Method("FailedPanel", &GameManager::FailedPanel);
}

void GameManager::OnCreated() {
    // The newest controller wins: one left from before is destroyed together with its whole
    // object, and only then does instance move here. The comparison with this keeps a controller
    // that is already registered from destroying itself.
    if (GameManager* earlier = instance.Get(); earlier && earlier != this)
        engine().Destroy(earlier->object());
    instance = this;
    engine().clock().SetTimeScale(1);  // a pause left over from the scene before ends here
}

void GameManager::OnFirstFrame() {
    // The switch for the whole run can only turn skipping on; when it is off, the authored
    // skipCharSelection stays as it is.
    if (skipIntroAndDriversForRun) skipCharSelection = true;
    islevelSpawned = false;
    islevelPaused = false;
    if (pauseSceneBtn) pauseSceneBtn->clicked.Attach(this, &GameManager::ShowPausePanel);
    DataManager* data = DataManager::instance.Get();
    // Has to come before ReadSavedState, which takes the mode and level from this same data. A
    // pending restart number still overrides the level written here.
    if (testLevel && data) {
        data->gameData.SimpleStuntLvlNo(currentLevel);
        data->gameData.GTStuntLvlNo(currentLevel);
        data->gameData.MultiplayerLvlNo(currentLevel);
        data->gameData.GameMode(gameMode);
    }
    PhysicsWorld::Of(engine()).SetGravity(kLevelGravity);
    // ReadSavedState uses DataManager::instance without a check of its own, so it may run only
    // when there is one. Otherwise the authored mode, level and car ids stay in force.
    if (data) ReadSavedState();
    SetUpBanners();
    // The on-screen buttons, unless the player took up the keyboard earlier in this launch.
    VehicleSettings& vehicles = VehicleSettings::Of(engine());
    vehicles.SetControllerType(vehicles.StartingControllerType());
    // Comes last because it may call InitGamePlay at once, which needs the mode, level, cars and
    // gravity already settled.
    StartLevelOrIntro();
}

void GameManager::ReadSavedState() {
    GameData& game = DataManager::instance->gameData;
    WeaponStoreData& garage = DataManager::instance->weaponStoreData;
    gameMode = game.GameMode();
    // The simple stunt mode keeps the authored carSpawnPos, while the other three replace it with
    // their own points. Later code can then read carSpawnPos without asking for the mode.
    switch (gameMode) {
        case GameMode::SimpleStuntMode:
            currentLevel = game.SimpleStuntLvlNo();
            break;
        case GameMode::GTStuntMode:
            carSpawnPos = gtModeCarSpawnPos;
            currentLevel = game.GTStuntLvlNo();
            break;
        case GameMode::multiplayer:
            carSpawnPos = multiplayerCarSpawnPos;
            currentLevel = game.MultiplayerLvlNo();
            break;
        case GameMode::Parking:
            carSpawnPos = ParkingCarSpawnPos;
            currentLevel = game.ParkingLvlNo();
            break;
    }
    currentCar = garage.SelectedItem1();
    // A restart asks for one particular level, whatever number the mode has saved. The request is
    // used up by writing -1: with 7 saved and 3 requested, this load plays 3 and the next one 7,
    // unless another restart is asked for or the saved number changes. Zero and below mean no
    // request.
    if (game.Restartedlvlno() > 0) {
        currentLevel = game.Restartedlvlno();
        game.Restartedlvlno(-1);
    }
    car1Id = garage.SelectedItem1();
    car2Id = garage.SelectedItem2();
    car3Id = garage.SelectedItem3();
    car4Id = garage.SelectedItem4();
    if (AudioManager* sounds = AudioManager::Instance())
        sounds->SetAudioVolume(SoundsID::BG, DataManager::instance->playerData.GameplaymusicVolume());
    // Logged after the restart number is applied, so the event carries the level really played. A
    // missing advertising front costs only the event, and the start goes on.
    if (AdsController* ads = AdsController::Instance()) {
        ads->LogEvent("lvl_start_" + std::to_string(currentLevel), gameMode);
    } else {
        Log::Warning("no advertising front: lvl_start_" + std::to_string(currentLevel) + " not sent");
    }
    // The interstitial on the way in from the menus comes with the menus' navigator, whose flag
    // tells that the player came from them; until then the cover stays down.
    if (adLoadingTranstionObj) adLoadingTranstionObj->SetActive(false);
}

void GameManager::SetUpBanners() {
    // Hiding comes first, so that the online check after it has the last word on whether a banner
    // is up.
    if (AdsController* ads = AdsController::Instance()) ads->HideTopBanner();
    ShowTopBannerIfOnline();
}

// Exactly one route should lead to InitGamePlay: a direct call when the intro is skipped or cannot
// be made, or else the end of the intro. The intro is picked by gameMode, so the saved state must
// have been read by now.
void GameManager::StartLevelOrIntro() {
    if (skipCharSelection) {
        InitGamePlay();
        return;
    }
    std::shared_ptr<Template> intro;
    switch (gameMode) {
        case GameMode::SimpleStuntMode:
            intro = cutsceneObjMode1;
            break;
        case GameMode::GTStuntMode:
            intro = cutsceneObjMode2;
            break;
        case GameMode::multiplayer:
            intro = cutsceneObjMode3;
            break;
        case GameMode::Parking:
            intro = cutsceneObjMode4;
            break;
        default:
            return;
    }
    // The intro calls InitGamePlay when it ends; one that cannot be made (logged) must not keep the
    // level from starting.
    if (!intro || !engine().Instantiate(*intro)) InitGamePlay();
}

void GameManager::OnFrame() {
    // The key is looked at on every frame, whether or not a car is being driven. Without an input
    // system this step is passed over and the tuning below still runs.
    if (const Input* input = engine().GetSystem<Input>(); input && input->KeyDown(Key::K))
        VehicleSettings::Of(engine()).ChooseKeyboard();
    TuneButtonSensitivity();
}

float GameManager::ButtonSensitivityAt(float speedKmh) {
    return speedKmh > kFastCarKmh ? kFastCarButtonSensitivity : kSlowCarButtonSensitivity;
}

// Runs each frame because both the speed and the current car can change between frames, so no
// other code has to report a change of either. Without vehicle settings there is nothing to tune.
void GameManager::TuneButtonSensitivity() {
    VehicleSettings* settings = engine().GetSystem<VehicleSettings>();
    if (!settings) return;
    // No current car counts as standing still, which gives the slow-car value of 5.
    settings->SetButtonSensitivity(ButtonSensitivityAt(carControl ? carControl->SpeedKmh() : 0));
}

// The pointer is borrowed: the container stays owned by this controller's shared pointer, so
// callers must not delete it. It is null when the mode's list was not authored, and callers have
// to check for that.
LevelsContainer* GameManager::LevelsOfMode() const {
    switch (gameMode) {
        case GameMode::SimpleStuntMode:
            return careerLevelContainer.get();
        case GameMode::GTStuntMode:
            return gtStuntLevelContainer.get();
        case GameMode::multiplayer:
            return multiplayerLevelContainer.get();
        case GameMode::Parking:
            return ParkingLevelContainer.get();
    }
    // Reached only when gameMode holds a value outside the four cases above.
    return nullptr;
}

}  // namespace bw::game
