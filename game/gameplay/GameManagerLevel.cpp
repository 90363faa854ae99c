// InitGamePlay: the level, the four cars, and the hand-over to the driving.
#include <string>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarAreaTrigger.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelChoice.h"
#include "game/gameplay/LevelsContainer.h"
#include "game/race/MPLevel.h"
#include "game/state/DataManager.h"
#include "game/track/CarAutoSteeringAngle.h"

namespace bw::game {

// Runs once: the flag is set before any work, so a second call returns at once. The steps build on
// each other. PlaceGroupsForRace reads the level that SpawnLevel made, MakeCurrent and
// StartDriving need the car that SpawnCars left in carControl, and the level lists are released
// only after SpawnLevel has taken its template.
void GameManager::InitGamePlay() {
    if (islevelSpawned) return;
    islevelSpawned = true;
    SpawnLevel();
    PlaceGroupsForRace();
    SpawnCars();
    // SpawnCars fills carControl alone; this call finds the steering helper that belongs to the
    // same car.
    MakeCurrent(carControl.Get());
    if (skipCharSelection) {
        StartDriving();
    } else {
        OpenDriverSelection();
    }
    ShowSea();
    KeepDriverGroupOfMode();
    if (carControl) carControl->object().SetActive(true);
    ReleaseMemoryByRemovingPrefabs();
    ApplySfxVolume();
    levelCompleted = false;
}

// With no level list or no template it logs and returns without setting lvl, and the rest of
// InitGamePlay still runs.
void GameManager::SpawnLevel() {
    LevelsContainer* levels = LevelsOfMode();
    if (!levels) {
        Log::Error("no level list for game mode " + std::to_string(int(gameMode)));
        return;
    }
    const int count = levels->Count();
    DataManager* data = DataManager::instance.Get();
    // Without a DataManager the last draw counts as -1, which no draw from 2 upwards can equal.
    const int lastDrawn = data ? data->gameData.LastFaildLvlRand() : -1;
    const LevelChoice choice = ChooseLevel(count, currentLevel, lastDrawn, [this](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(levelDraw_);
    });
    // A drawn number replaces currentLevel, so the log events and RestartScene work with the level
    // really played. It is also saved, so that the next draw can step off it. The mode's own
    // progress numbers stay as they are.
    if (choice.drawn) {
        currentLevel = choice.level;
        if (data) data->gameData.LastFaildLvlRand(choice.level);
    }
    const std::shared_ptr<Template> level = levels->Level(engine().assets(), choice.level);
    if (!level) {
        Log::Error("level " + std::to_string(choice.level) + " of game mode " +
                   std::to_string(int(gameMode)) + " has no template; the scene stays without a level");
        return;
    }
    lvl = engine().Instantiate(*level);
}

void GameManager::PlaceGroupsForRace() {
    if (gameMode != GameMode::multiplayer) return;
    // The places come from the spawned level, so this must follow SpawnLevel; without a level
    // mPLevel becomes null.
    mPLevel = lvl ? lvl->Get<MPLevel>() : nullptr;
    if (!mPLevel) {
        Log::Warning("the race level has no MPLevel; its cars and drivers stay where the scene has them");
        return;
    }
    // Positions only: the groups keep their orientation.
    auto moveTo = [](SceneObject* group, const Handle<Transform>& place) {
        // A group or place that is not set is passed over, and the other groups still move.
        if (group && place) group->transform().SetPosition(place->Position());
    };
    moveTo(characterGroupMultiplayer.Get(), mPLevel->characterPosition);
    // The race uses the simple mode's car group. That member is a Transform, so its object is
    // looked up for moveTo.
    moveTo(simpleModeCarsSpawnGroupTransform ? &simpleModeCarsSpawnGroupTransform->object() : nullptr,
           mPLevel->carsPosition);
    moveTo(characterSelectionCamera.Get(), mPLevel->cameraPosition);
}

// Pairs the four car ids with the spawn points by index. Each failure is logged and skips that
// slot alone, so one missing car does not cost the others.
void GameManager::SpawnCars() {
    const int ids[] = {car1Id, car2Id, car3Id, car4Id};
    for (int slot = 0; slot < 4; ++slot) {
        // A list with fewer than four points gives null here, which ends in the error below
        // instead of a read past the end.
        Transform* spawn = slot < int(carSpawnPos.size()) ? carSpawnPos[slot].Get() : nullptr;
        CarAreaTrigger* area = spawn ? spawn->object().Get<CarAreaTrigger>() : nullptr;
        if (!area || !area->spawnPos) {
            Log::Error("car spawn point " + std::to_string(slot + 1) +
                       " has no car area with a spawn position");
            continue;
        }
        const int id = ids[slot];
        const std::shared_ptr<Template> carTemplate =
            carsContainer ? carsContainer->Car(engine().assets(), id) : nullptr;
        if (!carTemplate) {
            Log::Error("car id " + std::to_string(id) + " is not in the car list; spawn point " +
                       std::to_string(slot + 1) + " stays empty");
            continue;
        }
        // The car takes its position from the car area's spawnPos, not from the spawn point
        // itself, and gets a default rotation.
        SceneObject* car = engine().Instantiate(*carTemplate, area->spawnPos->Position(), Quat());
        VehicleController* controller = car ? car->Get<VehicleController>() : nullptr;
        if (!controller) {
            Log::Error("car " + std::to_string(id) + " has no VehicleController");
            continue;
        }
        // Each success overwrites carControl, so the last car spawned becomes the current one:
        // slot 4's, or slot 3's if slot 4 fails.
        carControl = controller;
        area->carcontroller = controller;
    }
}

// Sets carControl and autoSteering together, so that the steering helper belongs to the current
// car. A null car clears both.
void GameManager::MakeCurrent(VehicleController* car) {
    carControl = car;
    autoSteering = car ? car->object().Get<CarAutoSteeringAngle>() : nullptr;
}

// Puts the player straight into the current car, without a driver selection. With no car nothing
// changes, not even the camera.
void GameManager::StartDriving() {
    if (!carControl) return;
    carControl->SetEnabled(true);
    // A race starts its engines itself at the end of its countdown, which the boarding sets going.
    const bool raceWaits =
        gameMode == GameMode::multiplayer && CharcterSelection::OnCarSelected.HasListeners();
    // Outside a race, or in a race with no listener for OnCarSelected, nobody else would start the
    // engine, so it starts here. The gameplay panel below follows the same condition.
    if (!raceWaits) carControl->StartEngineAtOnce();
    if (mainCamera) {
        mainCamera->object().SetActive(true);
        mainCamera->SetEnabled(true);
    }
    // Our chase camera and buttons are told which car they serve.
    if (carCamera) carCamera->SetTarget(carControl->object());
    if (drivingButtons) drivingButtons->SetCar(carControl.Get());
    if (gameplayPanelObj && !raceWaits) gameplayPanelObj->SetActive(true);
    if (CharcterSelection* selection = charcterSelection.Get()) {
        if (selection->cameraTransform) selection->cameraTransform->object().SetActive(false);
        selection->HideAllRemainCharchtes(-1);
    }
    // With no boarding to wait for, the race's set-up starts now, as it would when a boarding ends.
    if (raceWaits) CharcterSelection::OnCarSelected.Raise();
}

// The selection camera needs both its object active and its Camera component enabled.
void GameManager::OpenDriverSelection() {
    if (charcterSelection) charcterSelection->object().SetActive(true);
    if (characterSelectionCamera) {
        characterSelectionCamera->SetActive(true);
        if (Camera* camera = characterSelectionCamera->Get<Camera>()) camera->SetEnabled(true);
    }
}

void GameManager::ShowSea() {
    if (seawaterLayerObj) seawaterLayerObj->SetActive(true);
    if (seaSkybox) {
        seaSkybox->object().SetActive(true);
        seaSkybox->SetEnabled(true);
    }
}

// Shows the driver group of the mode and destroys one other. The third group is left as the scene
// has it: in GTStuntMode, for instance, the multiplayer group is not touched.
void GameManager::KeepDriverGroupOfMode() {
    auto keep = [this](Handle<SceneObject>& shown, Handle<SceneObject>& dropped) {
        if (shown) shown->SetActive(true);
        if (dropped) engine().Destroy(*dropped);
    };
    switch (gameMode) {
        case GameMode::GTStuntMode:
            keep(characterGroupGtMode, characterGroupSimpleMode);
            break;
        case GameMode::multiplayer:
            keep(characterGroupMultiplayer, characterGroupSimpleMode);
            break;
        case GameMode::SimpleStuntMode:
        case GameMode::Parking:
            keep(characterGroupSimpleMode, characterGroupGtMode);
            break;
    }
}

// Drops the references first, then asks the asset system to unload, so that what they held can
// count as unused. The car list is not among them.
void GameManager::ReleaseMemoryByRemovingPrefabs() {
    cutsceneObjMode1.reset();
    cutsceneObjMode2.reset();
    careerLevelContainer.reset();
    gtStuntLevelContainer.reset();
    multiplayerLevelContainer.reset();
    ParkingLevelContainer.reset();
    engine().assets().UnloadUnused();
}

// Writes the saved effects volume to the current car's mixer group, so it has to run after a car
// has been chosen.
void GameManager::ApplySfxVolume() {
    DataManager* data = DataManager::instance.Get();
    if (!data || !carControl) return;
    if (AudioMixerGroup* group = carControl->MixerGroup())
        group->SetFloat(VehicleController::kSfxVolumeParameter, data->playerData.SfxVolume());
}

}  // namespace bw::game
