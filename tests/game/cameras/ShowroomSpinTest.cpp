/*
 * Checks the two components that spin a showroom model. Swipes on AutoAndFreeRotation throw a fast
 * spin, which later settles to a steady one, and holding its touch area stops the turning. The
 * last table compares it with AutoRotation under a changed time scale. The tests script touches or
 * raise button events, run frames, and then read the spinner's state or the yaw of the shared
 * model.
 */
#include <cmath>
#include <ostream>
#include <vector>

#include "engine/ui/UiButton.h"
#include "game/cameras/AutoAndFreeRotation.h"
#include "game/cameras/AutoRotation.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

class ShowroomSpinTest : public CameraTest {
protected:
    // Adds a new component on each call, so a test should call it once. The rate is in degrees per
    // second about the up axis.
    AutoAndFreeRotation& Spinner(float yDegreesPerSecond = 0) {
        auto& spinner = model.Add<AutoAndFreeRotation>();
        spinner.rotateDegreesPerSecond.value = {0, yDegreesPerSecond, 0};
        return spinner;
    }
    float Yaw() const { return YawDegrees(model.transform()); }

    SceneObject& model = engine.CreateObject("Model");
};

// ---- swipes ---------------------------------------------------------------------------------------

struct SwipeCase {
    const char* name;
    std::vector<Vec2> path;  // from (100, 100), a frame per point; the finger stays down
    bool onlyAfterRelease;
    bool swiped;
    int direction;
};
void PrintTo(const SwipeCase& c, std::ostream* os) {
    *os << c.name;
}

class Swipe : public ShowroomSpinTest, public ::testing::WithParamInterface<SwipeCase> {};

// An accepted swipe replaces the authored 12 degrees per second with 360. The speed carries no
// sign: a left swipe gives 360 as well, and the side is held in MoveDirection, which is 1 until a
// left swipe makes it -1.
TEST_P(Swipe, OnlyAHorizontalMovePastTwentyPixelsThrowsTheSpin) {
    AutoAndFreeRotation& spinner = Spinner(12);
    spinner.detectSwipeOnlyAfterRelease = GetParam().onlyAfterRelease;
    script.TouchDown(1, {100, 100});
    engine.RunFrame(kFrame);
    for (Vec2 to : GetParam().path) {
        script.TouchMove(1, to);
        engine.RunFrame(kFrame);
    }
    EXPECT_EQ(spinner.IsFreeRotation(), GetParam().swiped);
    EXPECT_EQ(spinner.rotateDegreesPerSecond.value.y, GetParam().swiped ? 360 : 12);
    EXPECT_EQ(spinner.MoveDirection(), GetParam().direction);
}

// The second row moves 15 and then 10 pixels, so it passes twenty only because the distance is
// measured from the first touch and not from frame to frame. In the fourth row 25 across is enough
// by itself, but 40 up outweighs it. The last row repeats the left swipe with the finger still
// down, which does not count in that mode.
INSTANTIATE_TEST_SUITE_P(
    Table, Swipe,
    ::testing::Values(
        SwipeCase{"FifteenPixelsIsNoSwipe", {{115, 100}}, false, false, 1},
        SwipeCase{"OnToTwentyFiveFromTheStartIsARightSwipe", {{115, 100}, {125, 100}}, false, true, 1},
        SwipeCase{"TwentyFiveToTheLeftIsALeftSwipe", {{75, 100}}, false, true, -1},
        SwipeCase{"MostlyVerticalIsNoTurn", {{125, 140}}, false, false, 1},
        SwipeCase{"OnlyAfterReleaseIgnoresTheDrag", {{75, 100}}, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowroomSpinTest, AVerticalSwipeRestartsTheMeasure) {
    AutoAndFreeRotation& spinner = Spinner();
    // 25 up, then 15 across and 15 down: a right swipe if measured from where the finger came down.
    Drag({100, 100}, {{110, 125}, {125, 110}});
    EXPECT_FALSE(spinner.IsFreeRotation()) << "measured from where the vertical swipe ended";
    // Measured from (110, 125), the finger is now 25 across and 15 down: past twenty and more
    // horizontal than vertical. The point before was only 15 across.
    script.TouchMove(1, {135, 110});
    engine.RunFrame(kFrame);
    EXPECT_TRUE(spinner.IsFreeRotation());
}

TEST_F(ShowroomSpinTest, WithSwipesOnlyAfterReleaseTheLiftCounts) {
    AutoAndFreeRotation& spinner = Spinner();
    spinner.detectSwipeOnlyAfterRelease = true;
    Drag({100, 100}, {{75, 100}});
    // The finger lifts where the drag ended, so what counts is the whole way from touch to lift,
    // not a movement in the last frame.
    script.TouchUp(1, {75, 100});
    engine.RunFrame(kFrame);
    EXPECT_TRUE(spinner.IsFreeRotation());
    EXPECT_EQ(spinner.MoveDirection(), -1);
}

TEST_F(ShowroomSpinTest, TheThrownSpinSettlesAtThirtyInTheSwipesDirection) {
    AutoAndFreeRotation& spinner = Spinner(12);
    spinner.lerpSpeed = 0.5f;
    Drag({100, 100}, {{70, 100}});  // a left swipe
    engine.RunFor(1);
    EXPECT_FALSE(spinner.IsFreeRotation());
    EXPECT_EQ(spinner.rotateDegreesPerSecond.value.y, 30) << "the authored 12 is not restored";

    const float before = Yaw();
    engine.RunFor(1);
    // The speed is stored as plain 30, so the minus sign here shows that the left direction still
    // applies after the spin has settled.
    EXPECT_NEAR(Turn(before, Yaw()), -30, 0.01f);
}

TEST_F(ShowroomSpinTest, HoldingTheTouchAreaStopsTheAutomaticSpin) {
    auto& area = engine.CreateObject("TouchArea").Add<UiButton>();
    model.SetActive(false);  // the area is named before the spinner comes to life
    AutoAndFreeRotation& spinner = Spinner(30);
    spinner.touchArea = &area;
    model.SetActive(true);
    engine.RunFrame(kFrame);

    // The button's event is raised directly, so no scripted touch exists that could also count as
    // a swipe.
    area.pressed.Raise();
    EXPECT_TRUE(spinner.StartRotate);
    const float held = Yaw();
    engine.RunFor(1);
    EXPECT_NEAR(Yaw(), held, 1e-4f);

    area.released.Raise();
    engine.RunFor(1);
    // The yaw did not change while held, so 30 degrees from there means a full second at the
    // automatic speed after the release.
    EXPECT_NEAR(Turn(held, Yaw()), 30, 0.01f);
}

// ---- time -----------------------------------------------------------------------------------------

struct ClockCase {
    const char* name;
    bool showroomSpinner;  // AutoAndFreeRotation, else AutoRotation
    bool ignoreTimescale;
    float timeScale;
    float degreesInASecond;
};
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinClock : public ShowroomSpinTest, public ::testing::WithParamInterface<ClockCase> {};

// The ignoreTimescale column is used only for the showroom spinner; AutoRotation rows leave it
// false.
TEST_P(SpinClock, TurnsOnTheClockItIsGiven) {
    const ClockCase& c = GetParam();
    if (c.showroomSpinner) {
        Spinner(30).ignoreTimescale = c.ignoreTimescale;
    } else {
        model.Add<AutoRotation>().rotateDegreesPerSecond = {0, 30, 0};
    }
    // One frame at normal speed lets the component start before the time scale changes.
    engine.RunFrame(kFrame);
    engine.clock().SetTimeScale(c.timeScale);
    const float before = Yaw();
    // This second passes in real time even at scale 0. Game time stands still then, so only the
    // spinner that ignores the time scale turns its 30 degrees.
    engine.RunFor(1);
    EXPECT_NEAR(Turn(before, Yaw()), c.degreesInASecond, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, SpinClock,
                         ::testing::Values(ClockCase{"ShowroomOnRealTimeTurnsWhilePaused", true, true, 0, 30},
                                           ClockCase{"ShowroomOnGameTimeStandsWhilePaused", true, false, 0,
                                                     0},
                                           ClockCase{"AutoRotationStandsWhilePaused", false, false, 0, 0},
                                           ClockCase{"AutoRotationTurnsAtFullSpeed", false, false, 1, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::game::test
