// The shipped driver content and the whole way from the line-up into the car in the shipped
// gameplay scene, pressed through the input layer at the buttons' places on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/character/Animator.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CarDoor.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarsContainer.h"
#include "tests/support/ShippedGameplay.h"

namespace bw::game::test {
namespace {

// Adds the line-up to the shipped scene: Load must come first, since Selection and the buttons are
// reached through the manager of the loaded scene.
class ShippedDrivers : public ShippedGameplay {
protected:
    /// The gameplay scene in `mode`, its intro skipped with its button: the line-up starts.
    void Load(GameMode mode) {
        LoadShipped(mode);
        ASSERT_TRUE(Game().charcterSelection);
        TapSkip();
        ASSERT_TRUE(Game().islevelSpawned);
    }
    CharcterSelection& Selection() { return *Game().charcterSelection; }
    // Takes the handle that the selection itself holds, so the tests do not depend on object names
    // in the shipped content. The base class's Tap is hidden by this one and has to be named in
    // full.
    void Tap(const Handle<UiButton>& button) {
        ASSERT_TRUE(button);
        ShippedGameplay::Tap(button->object());
    }
};

// Each mode is loaded in turn into the same engine, and the mode number in the messages tells
// which one failed. Parking is not among them; in the table of LineUpTest it shares the simple
// mode's group.
TEST_F(ShippedDrivers, EveryModeHasALineOfAtLeastFourDriversWithACameraPositionEach) {
    for (GameMode mode : {GameMode::SimpleStuntMode, GameMode::GTStuntMode, GameMode::multiplayer}) {
        Load(mode);
        const CharcterSelection& selection = Selection();
        EXPECT_GE(selection.charcters.size(), 4u) << int(mode);
        EXPECT_EQ(selection.charcters.size(), selection.cameraPositions.size()) << int(mode);
        for (const auto& driver : selection.charcters) {
            ASSERT_TRUE(driver) << int(mode);
            EXPECT_EQ(driver->object().tag, "Humanoids");
            const Animator* animator = driver->object().Get<Animator>();
            ASSERT_NE(animator, nullptr);
            // Layers count from 0, so muting layer 2 needs a layerCount of at least 3, hence
            // greater and not equal.
            EXPECT_GT(animator->layerCount, CharcterSelection::kMutedLayer)
                << "a layer 2 for selection to mute";
        }
    }
}

// Makes a copy of each car and looks at that, so the check covers what a player would get from the
// template. The copies appear at height 30, and each is destroyed at the end of its pass.
TEST_F(ShippedDrivers, EveryCarHasADoorThatSwingsAndAGetInPoint) {
    Load(GameMode::SimpleStuntMode);
    ASSERT_TRUE(Game().carsContainer);
    for (int id = 0; id < Game().carsContainer->Count(); ++id) {
        const auto car = Game().carsContainer->Car(engine.assets(), id);
        ASSERT_NE(car, nullptr) << "car " << id;
        SceneObject* copy = engine.Instantiate(*car, {0, 30, 0}, Quat());
        ASSERT_NE(copy, nullptr);
        const CarDoor* door = copy->Get<CarDoor>();
        ASSERT_NE(door, nullptr) << copy->name;
        EXPECT_TRUE(door->doorTransform && door->carGetInTrans) << copy->name;
        // A door transform without a mesh beneath it would swing with nothing to see.
        EXPECT_FALSE(door->doorTransform->object().GetAllInChildren<MeshRenderer>().empty()) << copy->name;
        engine.Destroy(*copy);
    }
}

// Goes to the end of the line and back, so the driver selected is the first one, then follows that
// driver into the car. The number of taps comes from the line's length: a line of four takes three
// each way.
TEST_F(ShippedDrivers, ThePlayerStepsThroughTheLineSelectsAndTheDriverBoardsTheFourthCar) {
    Load(GameMode::SimpleStuntMode);
    engine.RunFor(1.5);  // the first glide
    CharcterSelection& selection = Selection();
    const int last = int(selection.charcters.size()) - 1;
    for (int k = 0; k < last; ++k) Tap(selection.nextBtn);
    EXPECT_EQ(selection.currentCharchter, last);
    EXPECT_FALSE(selection.nextBtn->object().ActiveSelf());
    for (int k = 0; k < last; ++k) Tap(selection.previousBtn);
    EXPECT_EQ(selection.currentCharchter, 0);
    EXPECT_FALSE(selection.previousBtn->object().ActiveSelf());
    Tap(selection.charcterSelBtn);
    SceneObject& driver = selection.Driver()->object();
    EXPECT_TRUE(selection.CharcterControlingObj->ActiveSelf());

    // P is held for a single frame, and the walk to the car then runs by itself.
    script.PressKey(Key::P);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.ReleaseKey(Key::P);
    VehicleController& car = *Game().carControl;
    // The driving controls come on when boarding is over. The limit of 1200 frames, about 20 s,
    // turns a driver who never arrives into a failed check instead of an endless loop.
    for (int frame = 0; frame < 1200 && !car.IsEnabled(); ++frame)
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(car.IsEnabled()) << "handed over";
    EXPECT_TRUE(driver.IsChildOf(car.object())) << "seated in the fourth car";
    // The seated driver is a child of the car but switched off, so the figure is no longer drawn.
    EXPECT_FALSE(driver.ActiveSelf());
    EXPECT_TRUE(Game().gameplayPanelObj->ActiveInHierarchy()) << "the driving screen";
}

// Drops the height, so that distances and directions are compared on the ground alone.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

class ShippedWalkStart : public ShippedDrivers, public ::testing::WithParamInterface<GameMode> {
protected:
    /// The nearest car place to the chosen driver, on the ground.
    float NearestCarMetres(const Vec3& from) {
        // Starts above any real distance; with no car places this value would be returned, so the
        // test first checks that there are four.
        float nearest = 1e9f;
        for (const auto& place : Game().carSpawnPos)
            nearest = std::min(nearest, Flat(place->Position() - from).Length());
        return nearest;
    }
};

// The line faces the selection camera with the cars beyond it: after SELECT the walk camera looks
// past the driver at the cars, and pushing the stick up walks the driver toward them.
TEST_P(ShippedWalkStart, TheChosenDriverSetsOffWithTheCarsAhead) {
    Load(GetParam());
    engine.RunFor(1.5);  // the first glide
    Tap(Selection().charcterSelBtn);
    ASSERT_TRUE(Selection().walkCam);
    const Transform& camera = Selection().walkCam->transform();
    // The camera may look down at the driver, so its direction is flattened and brought back to
    // length 1 before use.
    const Vec3 ahead = Flat(camera.Forward()).Normalized();
    ASSERT_EQ(Game().carSpawnPos.size(), 4u);
    // A positive dot product means that the place lies in the half of the ground before the
    // camera, not that it is in view.
    for (const auto& place : Game().carSpawnPos)
        EXPECT_GT(Dot(Flat(place->Position() - camera.Position()), ahead), 0)
            << "a car behind the walk camera at " << place->Position().x;

    const Transform& driver = Selection().Driver()->transform();
    const float before = NearestCarMetres(driver.Position());
    constexpr Vec2 kStick{220, 220};  // pixels, in the stick's half of the screen
    // The touch rests for one frame before it moves, so the drag has a starting point. It then
    // goes from (220, 220) to (220, 340) and is held there for a second, which pushes the stick
    // up.
    script.TouchDown(1, kStick);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.TouchMove(1, {kStick.x, kStick.y + 120});
    engine.RunFor(1.0);
    script.TouchUp(1, {kStick.x, kStick.y + 120});
    EXPECT_LT(NearestCarMetres(driver.Position()), before - 0.5f) << "the stick up walks toward the cars";
}

// Indexed by the enum's value, so the names must keep the order of GameMode and cover each mode
// used below. They become parts of test names and may hold only letters, digits and underscores.
std::string ModeName(GameMode mode) {
    constexpr const char* kNames[] = {"SimpleStunts", "GtStunts", "Race", "Parking"};
    return kNames[int(mode)];
}

INSTANTIATE_TEST_SUITE_P(Modes, ShippedWalkStart,
                         ::testing::Values(GameMode::SimpleStuntMode, GameMode::GTStuntMode,
                                           GameMode::multiplayer, GameMode::Parking),
                         [](const auto& info) { return ModeName(info.param); });

}  // namespace
}  // namespace bw::game::test
