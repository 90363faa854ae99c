// The walk to the car and the boarding: the car areas, the drive button and the key P, the seat
// volume, the door's timeline and the hand-over, in race mode too and for a car without a door.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/character/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CarDoor.h"
#include "tests/game/drivers/DriversFixture.h"

namespace bw::game::test {
namespace {

// Only an upper bound: RunUntil stops as soon as its condition holds, so a quick walk does not
// cost the whole 30 s.
constexpr double kWalkLimitSeconds = 30;

// Takes the parents into account, unlike ActiveSelf, which reads the object's own switch. A screen
// inside a hidden parent therefore counts as not shown.
bool Shown(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

// Adds shorthands for the line-up figures and for the cars at the ordinary spawn points. The race
// tests look under multiplayerCarSpawnPos instead, so CarOf does not serve them.
class Boarding : public DriversFixture {
protected:
    SceneObject& Figure(int index = 0) { return Object("Driver" + std::to_string(index)); }
    bool Seated(int index = 0) { return Figure(index).Get<Animator>()->GetBool("Sit"); }
    VehicleController& CarOf(int slot) { return *CarAt("carSpawnPos", slot)->Get<VehicleController>(); }
    // For a turn about the y axis, the quaternion's y is the sine of half the angle: 0.2588 gives
    // 2 x 15 = 30 degrees. The absolute value drops the direction, so a door hinged on either side
    // reads the same.
    float DoorDegrees(int slot) {
        const Quat q = CarOf(slot).object().FindChild("Door")->transform().LocalRotation();
        return 2 * std::asin(std::fabs(q.y)) * 57.29578f;
    }
    /// Walks the selected driver 0 straight ahead (+Z) into the area of car 3.
    void WalkIntoCarThreesArea() {
        // The length of the walk is tied to the distance between the line-up and the area. Both
        // checks below depend on the figure still being inside the area when the key is released.
        HoldKey(Key::W, 2.5);
        ASSERT_TRUE(Object("Drive").ActiveSelf()) << "the area shows the drive button";
        ASSERT_EQ(Manager().carControl.Get(), &CarOf(3));
    }
};

// Follows one boarding along a single clock that starts at the frame in which the figure sits. The
// waits add up to the times named in the messages, so changing one of them shifts the later
// checks.
TEST_F(Boarding, TheDriveButtonWalksTheDriverToTheDoorAndTheCarIsHandedOverThreeSecondsAfterTheSeat) {
    LoadAndSelectFirstDriver();
    WalkIntoCarThreesArea();
    LogCapture log;
    Press("Drive");
    EXPECT_TRUE(Selection().isdriveButtonPressed);
    // The walk has no fixed length, so the clock for the timeline starts where this returns and
    // not at the button press.
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, kWalkLimitSeconds))
        << "the figure reaches the seat volume";

    // 0 s: seated, the door sound, the chase camera on car 3.
    VehicleController& car = CarOf(3);
    EXPECT_TRUE(log.ContainsExactly("Car door start angles "));
    EXPECT_TRUE(Figure().IsChildOf(car.object())) << "the seated figure rides with the car";
    EXPECT_TRUE(Manager().mainCamera->IsActiveAndEnabled());
    EXPECT_EQ(Manager().carCamera->target.Get(), &car.transform());
    EXPECT_FALSE(Shown(Object("WalkControls")));
    engine.RunFor(0.6);
    EXPECT_EQ(Seat(3), nullptr) << "the seat volume removed itself after 0.5 s";
    engine.RunFor(0.7);
    EXPECT_LT(DoorDegrees(3), 0.01f) << "1.3 s: the door waits for animStartDelay";
    engine.RunFor(0.4);
    EXPECT_GT(DoorDegrees(3), 1) << "1.7 s: the door swings open";
    engine.RunFor(1.2);
    EXPECT_GT(DoorDegrees(3), 30) << "2.9 s: wide open while the driver sits";
    EXPECT_FALSE(car.IsEnabled()) << "2.9 s: not handed over yet";

    // Reaches 3.05 s, just past the hand-over. Together with the check at 2.9 s this pins the
    // moment down to within 0.15 s.
    engine.RunFor(0.15);
    EXPECT_TRUE(car.IsEnabled()) << "3.0 s: the car is handed over";
    EXPECT_NE(car.CurrentEngineState(), EngineState::Off) << "the ordinary engine start";
    EXPECT_TRUE(Shown(Object("DrivingScreen")));
    EXPECT_FALSE(Figure().ActiveSelf()) << "the driver vanished into the car";
    EXPECT_TRUE(log.Contains("angle 2"));
    // At 3.05 s the door has gone from more than 30 degrees to under 5, so the closing swing wins
    // although both swings are writing the angle.
    EXPECT_LT(DoorDegrees(3), 5) << "the closing swing shuts the door though the opening one still runs";
    engine.RunFor(0.5);
    EXPECT_LT(DoorDegrees(3), 1) << "3.5 s: both swings over, the door shut";
}

// The figure is put into the volume before the button is pressed, so no new entry follows the
// press. Seating must therefore come from the repeated stay event, or a driver already standing
// there would never sit.
TEST_F(Boarding, AFigureAlreadyInTheSeatBeforeTheDriveButtonSitsAtTheNextStayAfterIt) {
    LoadAndSelectFirstDriver();
    WalkIntoCarThreesArea();
    Figure().transform().SetPosition(Seat(3)->transform().Position());
    engine.RunFor(0.5);
    EXPECT_FALSE(Seated()) << "no seat before the drive button";
    EXPECT_NE(Seat(3), nullptr);
    Press("Drive");
    engine.RunFor(0.1);
    EXPECT_TRUE(Seated());
    // The seat can still be used for comparison: only 0.1 s has passed, less than the 0.5 s after
    // which it removes itself.
    EXPECT_LT((Figure().transform().Position() - Seat(3)->transform().Position()).Length(), 1e-3f)
        << "put exactly at the seat";
}

// Entering the area needs a selected driver, since the walk steers the chosen figure; that is why
// no row has enterArea without select.
struct KeyPCase {
    const char* name;
    bool select;      // the driver was selected first
    bool enterArea;   // and walked into the area of car 3
    int boardedSlot;  // the car it gets into
};

class KeyP : public Boarding, public ::testing::WithParamInterface<KeyPCase> {};

// The key needs neither a selection nor an area. It sends the driver to whichever car is current:
// that is car 4 at first, and entering the area of car 3 changes it.
TEST_P(KeyP, StartsTheWalkToTheCurrentCarAtAnyStage) {
    const KeyPCase& c = GetParam();
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);
    if (c.select) Press("Select");
    if (c.enterArea) WalkIntoCarThreesArea();
    TapKey(Key::P);
    EXPECT_TRUE(Selection().isdriveButtonPressed);
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, kWalkLimitSeconds));
    EXPECT_TRUE(Figure().IsChildOf(CarOf(c.boardedSlot).object()));
    // Slightly more than the 3 s between sitting down and the hand-over.
    engine.RunFor(3.1);
    EXPECT_TRUE(CarOf(c.boardedSlot).IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyP,
                         ::testing::Values(KeyPCase{"InTheLineUp", false, false, 4},
                                           KeyPCase{"AfterSelectingOutsideEveryArea", true, false, 4},
                                           KeyPCase{"InTheAreaOfCarThree", true, true, 3}),
                         [](const auto& info) { return std::string{info.param.name}; });

// The manager's fields and the game mode are set before LoadGameplay, because the scene reads them
// as it loads.
TEST_F(Boarding, InRaceModeTheBoardedCarWaitsForTheRaceStart) {
    ManagerFields().erase("characterGroupSimpleMode");
    ManagerFields()["characterGroupMultiplayer"] = "drivers";
    CreateDataManager().gameData.GameMode(GameMode::multiplayer);
    ASSERT_TRUE(LoadGameplay());
    int raceStarts = 0;
    // This listener is what makes the car wait. The next test repeats the same steps without it
    // and finds the engine started.
    CharcterSelection::OnCarSelected.Attach([&] { ++raceStarts; });
    engine.RunFor(1.2);
    Press("Select");
    TapKey(Key::P);
    // In this mode the figure that boards after Select is Driver1, not Driver0, so Seated() with
    // its default index would watch the wrong one.
    ASSERT_TRUE(RunUntil([&] { return Figure(1).Get<Animator>()->GetBool("Sit"); }, kWalkLimitSeconds));
    engine.RunFor(3.1);
    VehicleController& car = *CarAt("multiplayerCarSpawnPos", 4)->Get<VehicleController>();
    // Being enabled and having the engine on are separate: the hand-over has taken place, but the
    // engine and the driving screen are left to the race start.
    EXPECT_TRUE(car.IsEnabled());
    EXPECT_EQ(car.CurrentEngineState(), EngineState::Off);
    EXPECT_FALSE(Shown(Object("DrivingScreen")));
    EXPECT_EQ(raceStarts, 1);
}

TEST_F(Boarding, InRaceModeWithNoRaceStartListeningTheCarIsDrivenAtOnce) {
    ManagerFields().erase("characterGroupSimpleMode");
    ManagerFields()["characterGroupMultiplayer"] = "drivers";
    CreateDataManager().gameData.GameMode(GameMode::multiplayer);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);
    Press("Select");
    TapKey(Key::P);
    ASSERT_TRUE(RunUntil([&] { return Figure(1).Get<Animator>()->GetBool("Sit"); }, kWalkLimitSeconds));
    engine.RunFor(3.1);
    VehicleController& car = *CarAt("multiplayerCarSpawnPos", 4)->Get<VehicleController>();
    EXPECT_NE(car.CurrentEngineState(), EngineState::Off) << "not left waiting for a start that never comes";
    EXPECT_TRUE(Shown(Object("DrivingScreen")));
}

// The walk is the same 2.5 s as in WalkIntoCarThreesArea, which cannot be used here because it
// asserts that the drive button appears.
TEST_F(Boarding, AnAreaWhoseCarNeverCameIgnoresTheDriver) {
    ManagerFields()["car3Id"] = 99;  // not in the car list: spawn point 3 stays empty
    ASSERT_TRUE(LoadGameplay(true));
    engine.RunFor(1.2);
    Press("Select");
    HoldKey(Key::W, 2.5);
    EXPECT_FALSE(Object("Drive").ActiveSelf()) << "nothing to board here";
    EXPECT_EQ(Manager().carControl.Get(), &CarOf(4)) << "the current car stays";
}

TEST_F(Boarding, ACarWithoutADoorIsBoardedAllTheSame) {
    // Comes before loading, since the cars are created then.
    UseCarsWithoutDoors();
    LoadAndSelectFirstDriver();
    WalkIntoCarThreesArea();
    LogCapture log;
    Press("Drive");
    ASSERT_TRUE(RunUntil([&] { return Seated(); }, kWalkLimitSeconds)) << "it walks to the seat instead";
    engine.RunFor(3.1);
    EXPECT_TRUE(CarOf(3).IsEnabled());
    // The start takes some time and the hand-over was only about 0.1 s ago, so both states count
    // as a started engine.
    EXPECT_TRUE(CarOf(3).IsEngineRunning() || CarOf(3).CurrentEngineState() == EngineState::Starting);
    EXPECT_FALSE(log.ContainsExactly("Car door start angles "));
}

}  // namespace
}  // namespace bw::game::test

namespace bw::game::test {
namespace {

// No frames are run after loading, so the car must already be enabled and the line-up hidden when
// LoadGameplay returns.
TEST_F(Boarding, ARunThatSkipsTheIntroAndTheDriversStartsInTheFourthCar) {
    GameManager::skipIntroAndDriversForRun = true;
    const bool loaded = LoadGameplay();
    // The flag is static and would carry over into later tests. It is reset before the ASSERT,
    // because a failing ASSERT leaves the test at once and would skip the reset.
    GameManager::skipIntroAndDriversForRun = false;
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(CarOf(4).IsEnabled());
    EXPECT_FALSE(Object("Selection").ActiveSelf()) << "no line-up";
    EXPECT_FALSE(Object("SelectionCamera").ActiveSelf());
    for (int i = 0; i < kLineLength; ++i) EXPECT_FALSE(Figure(i).ActiveSelf()) << i;
}

}  // namespace
}  // namespace bw::game::test
