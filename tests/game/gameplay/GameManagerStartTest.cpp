// The scene start and InitGamePlay: which level and which cars, where, and who drives.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/vehicle/DrivingButtons.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

// One row for each mode. `storeLevel` points to the setter of that mode's own saved level; its
// type, taking an int and returning nothing, picks the setter where a getter shares the name.
struct ModeCase {
    const char* name;
    GameMode mode;
    const char* spawnArray;
    void (GameData::*storeLevel)(int);
};

// Runs the same start for each row, so that a mode which reads another mode's level or spawn array
// fails under its own name.
class EveryMode : public GameplayFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EveryMode, PlaysTheSavedLevelWithTheGarageCarsAtTheModesSpawnPoints) {
    const ModeCase& c = GetParam();
    DataManager& data = CreateDataManager();
    data.gameData.GameMode(c.mode);
    (data.gameData.*c.storeLevel)(4);
    // Four different ids in no particular order, so that swapped slots show up in the car names
    // below.
    data.weaponStoreData.SelectedItem1(4);
    data.weaponStoreData.SelectedItem2(3);
    data.weaponStoreData.SelectedItem3(0);
    data.weaponStoreData.SelectedItem4(1);
    ASSERT_TRUE(LoadGameplay());

    // Only this mode's level was set to 4, so a start that read another mode's field would not
    // spawn it.
    EXPECT_EQ(SpawnedLevel(), 4);
    EXPECT_EQ(Manager().currentCar, 4);
    const char* expected[] = {"Car 4", "Car 3", "Car 0", "Car 1"};
    for (int slot = 1; slot <= 4; ++slot) {
        // The car is looked up through the mode's own array. Each array has its own row of points,
        // so a car put in another mode's row is not found here.
        SceneObject* car = CarAt(c.spawnArray, slot);
        ASSERT_NE(car, nullptr) << "slot " << slot;
        EXPECT_EQ(car->name, expected[slot - 1]);
        EXPECT_EQ(car->transform().Rotation().w, 1) << "placed without the spawn point's turn";
    }
    EXPECT_EQ(&Manager().carControl->object(), CarAt(c.spawnArray, 4)) << "the fourth car is the current one";
    // -1 means that no drawn level is stored. Level 4 is in the list, so nothing had to be drawn.
    EXPECT_EQ(data.gameData.LastFaildLvlRand(), -1) << "nothing drawn, nothing stored";
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryMode,
    ::testing::Values(
        ModeCase{"SimpleStunt", GameMode::SimpleStuntMode, "carSpawnPos", &GameData::SimpleStuntLvlNo},
        ModeCase{"GTStunt", GameMode::GTStuntMode, "gtModeCarSpawnPos", &GameData::GTStuntLvlNo},
        ModeCase{"Race", GameMode::multiplayer, "multiplayerCarSpawnPos", &GameData::MultiplayerLvlNo},
        ModeCase{"Parking", GameMode::Parking, "ParkingCarSpawnPos", &GameData::ParkingLvlNo}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(GameplayFixture, APlayerPastTheLastLevelGetsADrawnLevelThatIsStored) {
    DataManager& data = CreateDataManager();
    // 40 is past the end of the level list, which makes the start draw a level instead.
    data.gameData.SimpleStuntLvlNo(40);
    ASSERT_TRUE(LoadGameplay());
    // The draw is random, so the test can hold it to a range: the first two levels and the last
    // one are never drawn. The exact number is then compared between the spawned level, the
    // controller and the saved state.
    EXPECT_GE(SpawnedLevel(), 2);
    EXPECT_LE(SpawnedLevel(), kLevelCount - 2);
    EXPECT_EQ(Manager().currentLevel, SpawnedLevel());
    EXPECT_EQ(data.gameData.LastFaildLvlRand(), SpawnedLevel());
}

TEST_F(GameplayFixture, ARestartedLevelWinsOverTheModesLevelOnce) {
    DataManager& data = CreateDataManager();
    data.gameData.SimpleStuntLvlNo(2);
    // The restart asks for 7 while the mode's own level is 2, so the spawned level tells which of
    // them won.
    data.gameData.Restartedlvlno(7);
    ASSERT_TRUE(LoadGameplay());
    EXPECT_EQ(SpawnedLevel(), 7);
    // The request is used up by the start and goes back to -1, so the next start plays the mode's
    // level again.
    EXPECT_EQ(data.gameData.Restartedlvlno(), -1);
}

TEST_F(GameplayFixture, ARestartedLevelOfZeroIsIgnoredAndKept) {
    DataManager& data = CreateDataManager();
    data.gameData.SimpleStuntLvlNo(2);
    // Zero does not count as a request: the mode's level 2 is spawned, and the field keeps its 0
    // because it is cleared only when a restart is taken.
    data.gameData.Restartedlvlno(0);
    ASSERT_TRUE(LoadGameplay());
    EXPECT_EQ(SpawnedLevel(), 2);
    EXPECT_EQ(data.gameData.Restartedlvlno(), 0);
}

TEST_F(GameplayFixture, WithoutSavedStateTheAuthoredModeAndLevelArePlayed) {
    // No DataManager is made here. The fields are changed in the scene's JSON, which has to happen
    // before LoadGameplay writes the scene out.
    ManagerFields()["gameMode"] = "GTStuntMode";
    ManagerFields()["currentLevel"] = 6;
    ASSERT_TRUE(LoadGameplay());
    EXPECT_EQ(SpawnedLevel(), 6);
    // The mode is GTStuntMode, yet the cars stand at `carSpawnPos`. Without saved state the mode
    // does not switch the spawn array.
    EXPECT_NE(CarAt("carSpawnPos", 4), nullptr) << "the authored spawn array stays";
}

TEST_F(GameplayFixture, SkippingTheDriverSelectionDrivesTheFourthCarAtOnce) {
    CreateDataManager();
    ASSERT_TRUE(LoadGameplay());
    VehicleController& driven = *Manager().carControl;
    EXPECT_EQ(&driven.object(), CarAt("carSpawnPos", 4));
    EXPECT_TRUE(driven.IsEnabled());
    EXPECT_TRUE(driven.IsEngineRunning());
    // The camera and the driving screen are authored inactive, so finding them shows that the
    // start switched them on.
    EXPECT_TRUE(engine.FindObject("Camera")) << "the driving camera is up";
    EXPECT_TRUE(engine.FindObject("DrivingScreen")) << "the driving screen is shown";
    // The buttons have to point at the driven car, or the player's input would go to another one.
    EXPECT_EQ(engine.FindObject("Buttons")->Get<DrivingButtons>()->Car(), &driven);
    // The car template has its controller disabled, and the start enables it for the current car
    // and leaves the other three off.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(CarAt("carSpawnPos", slot)->Get<VehicleController>()->IsEnabled()) << "slot " << slot;
    EXPECT_TRUE(Manager().islevelSpawned);
    EXPECT_FALSE(Manager().levelCompleted);
}

TEST_F(GameplayFixture, AModesIntroIsPlayedInsteadOfTheLevelWhenItHasOne) {
    assets.Write("templates/intro.json", R"({"object": {"name": "ParkingIntro"}})");
    DataManager& data = CreateDataManager();
    data.gameData.GameMode(GameMode::Parking);
    // The fixture skips the driver selection by default and drives off at once. An intro gets its
    // turn when that is switched off.
    ManagerFields()["skipCharSelection"] = false;
    ManagerFields()["cutsceneObjMode4"] = "templates/intro.json";
    ASSERT_TRUE(LoadGameplay());
    EXPECT_TRUE(engine.FindObject("ParkingIntro"));
    EXPECT_FALSE(Manager().islevelSpawned) << "the intro calls InitGamePlay when it ends";

    // Called by hand in place of the intro. The second call must do nothing: if it ran again, it
    // would add four cars and eight objects would carry the Player tag.
    Manager().InitGamePlay();
    Manager().InitGamePlay();
    EXPECT_EQ(engine.FindAllWithTag("Player").size(), 4u) << "InitGamePlay runs once";
}

TEST_F(GameplayFixture, AnIntroThatCannotBeMadeIsLoggedAndTheLevelStartsWithoutIt) {
    // The JSON breaks off inside the children array, so the template exists but can't be parsed.
    assets.Write("templates/intro.json", R"({"object": {"name": "ParkingIntro", "children": [)");
    DataManager& data = CreateDataManager();
    data.gameData.GameMode(GameMode::Parking);
    ManagerFields()["skipCharSelection"] = false;
    ManagerFields()["cutsceneObjMode4"] = "templates/intro.json";
    LogCapture log;
    // The error is part of the test, so LoadGameplay is told not to fail on logged errors.
    ASSERT_TRUE(LoadGameplay(true)) << "the scene loads: the intro is read when it is copied";
    EXPECT_TRUE(log.Contains("templates/intro.json: not valid JSON"));
    // The failed intro falls back to the ordinary start, with the level and its four cars, so the
    // player is not left in an empty scene.
    EXPECT_TRUE(Manager().islevelSpawned);
    EXPECT_EQ(engine.FindAllWithTag("Player").size(), 4u);
}

TEST_F(GameplayFixture, AModeWithoutAnIntroStartsItsLevelAtOnce) {
    DataManager& data = CreateDataManager();
    // `cutsceneObjMode4` is left unset, so Parking has no intro to wait for and the level comes
    // within the load. No level is saved either, which gives level 0.
    data.gameData.GameMode(GameMode::Parking);
    ManagerFields()["skipCharSelection"] = false;
    ASSERT_TRUE(LoadGameplay());
    EXPECT_TRUE(Manager().islevelSpawned);
    EXPECT_EQ(SpawnedLevel(), 0);
}

TEST_F(GameplayFixture, BadCarIdsAndMissingLevelsAreLoggedAndSkipped) {
    DataManager& data = CreateDataManager();
    data.weaponStoreData.SelectedItem2(99);
    // Replaces the fixture's list with two entries: level 0 has its template, and level 1, the
    // saved one, names an asset that does not exist.
    assets.Write("levels.json", R"({"levels": ["templates/levels/0.json", "templates/missing.json"]})");
    data.gameData.SimpleStuntLvlNo(1);
    LogCapture log;
    ASSERT_TRUE(LoadGameplay(true));
    EXPECT_TRUE(log.Contains("templates/missing.json"));
    EXPECT_TRUE(log.Contains("car id 99 is not in the car list"));
    EXPECT_TRUE(log.Contains("level 1 of game mode 0 has no template"));
    // The unknown id leaves slot 2 empty without moving the later cars up, so the fourth car still
    // stands in slot 4.
    EXPECT_EQ(CarAt("carSpawnPos", 2), nullptr);
    EXPECT_NE(CarAt("carSpawnPos", 4), nullptr) << "the other cars still come";
}

TEST(GameManagerButtons, SensitivityDropsOnlyAboveFifty) {
    // A step, not a slope: exactly 50 km/h still gives 5, and 50.1 already gives 1. The function
    // is static and needs no scene.
    for (auto [speedKmh, sensitivity] : {std::pair{0.0f, 5.0f}, {50.0f, 5.0f}, {50.1f, 1.0f}, {180.0f, 1.0f}})
        EXPECT_EQ(GameManager::ButtonSensitivityAt(speedKmh), sensitivity) << speedKmh << " km/h";
}

}  // namespace
}  // namespace bw::game::test
