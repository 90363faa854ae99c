#pragma once
// A small gameplay scene for one test: a GameManager with level lists of marker templates, a car
// list of plain boxes on wheels, four spawn points per mode on a flat ground, and the few screen
// objects the controller touches. Tests change the GameManager's fields before loading it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {

class GameplayFixture : public ::testing::Test {
protected:
    static constexpr int kLevelCount = 10;
    static constexpr int kCarCount = 5;
    static constexpr int kGameplayIndex = 1;  // the build list: 0 a bare menu, 1 the gameplay scene

    GameplayFixture();

    /// The GameManager's fields in the scene document, to change before LoadGameplay.
    nlohmann::json& ManagerFields() { return scene_["objects"][0]["components"][0]["fields"]; }
    /// The whole scene document, for fixtures that add to it before LoadGameplay.
    nlohmann::json& SceneDocument() { return scene_; }
    /// A DataManager kept across loads, as scene 0 makes it; it reads the store as it is now.
    DataManager& CreateDataManager();
    /// The advertising front, kept across loads; its network finds no ads, so every show asks for one.
    AdsController& CreateAdsFront();
    /// Loads the scene and runs its first frame (the controller's scene start); fails on a logged
    /// error unless errors are expected.
    ::testing::AssertionResult LoadGameplay(bool errorsExpected = false);

    GameManager& Manager() const { return *GameManager::instance; }
    /// The number in the name of the level copy ("Level 7" → 7); -1 without a level.
    int SpawnedLevel() const;
    /// A static trigger box with this tag, at `position`.
    SceneObject& Volume(const std::string& tag, Vec3 position, Vec3 size = {6, 4, 2});
    /// The car copy standing at spawn point `slot` (1..4) of the mode's array.
    SceneObject* CarAt(const char* arrayField, int slot);

    bw::test::AssetFolder assets;
    Engine engine{EngineSettings{assets.Root()}};

private:
    nlohmann::json scene_;
};

}  // namespace bw::game::test
