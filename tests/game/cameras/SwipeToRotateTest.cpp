/*
 * Checks that a held touch area turns its target by a fixed step per frame, the direction
 * depending only on which side of the start point the finger is.
 */
#include "engine/core/Log.h"
#include "game/cameras/SwipeToRotate.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

class SwipeToRotateTest : public CameraTest {
protected:
    // Members are initialised before this body runs, so both references are already bound here.
    SwipeToRotateTest() { spinner.targetToRotate = &model; }
    float Yaw() const { return YawDegrees(model.transform()); }

    SceneObject& model = engine.CreateObject("Model");
    SwipeToRotate& spinner = engine.CreateObject("TouchArea").Add<SwipeToRotate>();
};

// From a start at x 500, 400 logs 500 - 400 = 100 and adds a step, 499 adds another, and 650 logs
// -150 and takes one back.
TEST_F(SwipeToRotateTest, TheSideOfTheStartPointAloneSetsTheWay) {
    spinner.PointerDown();
    LogCapture log;
    const float step = spinner.rotatespeed * float(kFrame);

    Drag({500, 300}, {{400, 300}});
    EXPECT_NEAR(Yaw(), step, 1e-4f);
    EXPECT_TRUE(log.ContainsExactly("start position is greater100"));

    script.TouchMove(1, {499, 300});  // still left of the start: the same way, as fast
    engine.RunFrame(kFrame);
    EXPECT_NEAR(Yaw(), 2 * step, 1e-4f);

    script.TouchMove(1, {650, 300});
    engine.RunFrame(kFrame);
    EXPECT_NEAR(Yaw(), step, 1e-4f);
    EXPECT_TRUE(log.ContainsExactly("start position is less-150"));

    script.TouchUp(1, {650, 300});
    engine.RunFrame(kFrame);
    EXPECT_TRUE(log.ContainsExactly("Touch Phase Ended."));
}

// Covers a drag with no press, then a move after the press has ended.
TEST_F(SwipeToRotateTest, NothingTurnsUnlessTheAreaIsHeld) {
    Drag({500, 300}, {{400, 300}});
    EXPECT_NEAR(Yaw(), 0, 1e-5f);
    spinner.PointerDown();
    spinner.PointerUp();
    script.TouchMove(1, {300, 300});
    engine.RunFrame(kFrame);
    EXPECT_NEAR(Yaw(), 0, 1e-5f);
}

}  // namespace
}  // namespace bw::game::test
