/*
 * Feeds scripted touches and keys through the input system and checks the vector the driver forms
 * and hands to the figure's motor. A touch becomes a stick only inside the stick's area, and held
 * keys take precedence over it. Further cases switch the driver off and on, and give it settings
 * it cannot use.
 */
#include "engine/character/HumanoidInput.h"
#include "engine/core/Log.h"
#include "tests/engine/character/CharacterFixture.h"

namespace bw::test {
namespace {

class HumanoidInputTest : public CharacterTest {
protected:
    HumanoidInputTest() {
        Ground();
        driver.stickRadiusPixels = 100;
        driver.deadZone = 0.2f;
    }

    /// A finger that comes down at `from` and is dragged by `drag` in the next frame.
    void Drag(Vec2 from, Vec2 drag) {
        // The touch and the drag need a frame each: the first fixes the stick's origin, the second
        // measures the offset from it.
        script.TouchDown(1, from);
        engine.RunFrames(1);
        script.TouchMove(1, from + drag);
        engine.RunFrames(1);
    }

    // The motor comes first, since the driver is added to the object that carries it.
    HumanoidMotor& motor = Figure();
    HumanoidInput& driver = motor.object().Add<HumanoidInput>();
};

// ---- the stick: drag to vector, with a dead zone ------------------------------------------------

struct StickCase {
    const char* name;
    Vec2 dragPixels;
    Vec2 vector;
};

class StickDrag : public HumanoidInputTest, public ::testing::WithParamInterface<StickCase> {};

// Beyond the dead zone the length is (pixels - 20) / (100 - 20), cut at 1, and the direction is
// kept. A 60 px drag gives 40 / 80 = 0.5; the diagonal (-60, 80) is 100 px long and gives full
// strength.
TEST_P(StickDrag, MapsTheDragFromWhereTheFingerCameDown) {
    Drag({300, 300}, GetParam().dragPixels);
    EXPECT_NEAR(driver.Vector().x, GetParam().vector.x, 1e-5f);
    EXPECT_NEAR(driver.Vector().y, GetParam().vector.y, 1e-5f);
    EXPECT_NEAR(motor.InputVector().x, GetParam().vector.x, 1e-5f) << "handed to the motor";
    EXPECT_NEAR(motor.InputVector().y, GetParam().vector.y, 1e-5f);
}

// Radius 100 px, dead zone 0.2: the vector grows from 0 at 20 px to 1 at 100 px.
INSTANTIATE_TEST_SUITE_P(Table, StickDrag,
                         ::testing::Values(StickCase{"StillFinger", {0, 0}, {0, 0}},
                                           StickCase{"InsideTheDeadZone", {15, 0}, {0, 0}},
                                           StickCase{"AtTheDeadZonesEdge", {0, 20}, {0, 0}},
                                           StickCase{"HalfWayOutUp", {0, 60}, {0, 0.5f}},
                                           StickCase{"FullRadiusRight", {100, 0}, {1, 0}},
                                           StickCase{"BeyondTheRadiusIsCut", {0, -300}, {0, -1}},
                                           StickCase{"Diagonal", {-60, 80}, {-0.6f, 0.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HumanoidInputTest, TheStickIsTakenInsideItsAreaAndLetGoWithTheFinger) {
    Drag({900, 300}, {0, 100});  // the right half of the screen
    EXPECT_EQ(driver.StickFinger(), -1);
    EXPECT_EQ(driver.Vector(), Vec2{});
    // The finger is lifted before the next drag, so that it comes down anew and can be judged
    // against the changed area.
    script.TouchUp(1, {900, 400});
    engine.RunFrames(2);

    // At 1280 px wide the middle is at 640, left of the touch at 900; at 2000 px it moves to 1000
    // and the touch falls inside.
    driver.SetScreenSize({2000, 800});  // the same pixel is now in the left half
    Drag({900, 300}, {0, 100});
    EXPECT_EQ(driver.StickFinger(), 1);
    EXPECT_EQ(driver.StickOrigin(), (Vec2{900, 300}));
    EXPECT_NEAR(driver.Vector().y, 1, 1e-5f);
    script.TouchUp(1, {900, 400});
    engine.RunFrames(1);
    EXPECT_EQ(driver.StickFinger(), -1);
    EXPECT_EQ(motor.InputVector(), Vec2{});
}

// ---- keys ---------------------------------------------------------------------------------------

TEST_F(HumanoidInputTest, KeysWalkTheFigureAndWinOverTheStick) {
    script.PressKey(Key::W);
    engine.RunFor(1.0);
    EXPECT_NEAR(motor.transform().Position().z, 1.6f, 0.06f)
        << "1 s at walking speed, from the next frame on";
    EXPECT_EQ(driver.Vector(), (Vec2{0, 1}));

    script.PressKey(Key::LeftArrow);
    engine.RunFrames(1);
    EXPECT_NEAR(driver.Vector().x, -0.70711f, 1e-4f) << "diagonals are no faster";
    EXPECT_NEAR(driver.Vector().y, 0.70711f, 1e-4f);

    // The finger takes the stick while the keys are down, but the vector stays the keys' until
    // both are released.
    Drag({300, 300}, {100, 0});
    EXPECT_NEAR(driver.Vector().x, -0.70711f, 1e-4f);
    script.ReleaseKey(Key::W);
    script.ReleaseKey(Key::LeftArrow);
    engine.RunFrames(2);
    // No new touch is needed here, which shows that the stick was tracked even while the keys
    // overruled it.
    EXPECT_EQ(driver.Vector(), (Vec2{1, 0})) << "the stick, held all along, takes over";
}

TEST_F(HumanoidInputTest, SwitchedOffItLetsGoAndTheFigureStands) {
    script.PressKey(Key::UpArrow);
    engine.RunFor(0.5);
    driver.SetEnabled(false);
    // No frame runs in between: disabling has to zero the motor's input itself, or the figure
    // would keep walking on the last vector.
    EXPECT_EQ(motor.InputVector(), Vec2{});
    // A short run lets the body come to rest before its place is noted.
    engine.RunFor(0.1);
    const Vec3 stoppedAt = motor.transform().Position();
    engine.RunFor(1.0);
    EXPECT_LT(Distance(motor.transform().Position(), stoppedAt), 0.005f);

    driver.SetEnabled(true);
    engine.RunFor(0.5);
    // Half a second at 1.6 m/s is 0.8 m, less what starting up costs.
    EXPECT_GT(motor.transform().Position().z, stoppedAt.z + 0.6f) << "the key still held walks it again";
}

TEST_F(HumanoidInputTest, UnusableStickSettingsFallBackWithALogLine) {
    SceneObject& figure = engine.CreateObject("Loose");
    // Kept inactive while the bad values are set, because the settings are checked when the object
    // becomes active.
    figure.SetActive(false);
    HumanoidInput& loose = figure.Add<HumanoidInput>();
    loose.stickRadiusPixels = 0;
    loose.deadZone = 1.5f;
    LogCapture log;
    figure.SetActive(true);
    EXPECT_EQ(loose.stickRadiusPixels, 120.0f);
    EXPECT_EQ(loose.deadZone, 0.15f);
    EXPECT_TRUE(
        log.Contains("HumanoidInput on 'Loose': no HumanoidMotor on the object; the input moves nothing"));
    // A width of zero is refused and the previous size stays.
    loose.SetScreenSize({0, 800});
    EXPECT_EQ(loose.ScreenSize(), (Vec2{1280, 800}));
    // One line each for the radius, the dead zone, the missing motor and the refused screen size.
    EXPECT_EQ(log.Lines().size(), 4u);
}

}  // namespace
}  // namespace bw::test
