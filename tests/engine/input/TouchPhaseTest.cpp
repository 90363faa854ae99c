// Touch phases and movement over several frames, one scripted frame after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace bw::test {
namespace {

// Checks the touches an Input reports as fingers go down, move, lift or are cancelled. Table rows
// hold frames of finger steps with the touches expected after them; Queue passes each step to the
// ScriptedInput, BeginFrame takes the steps in, and count, order, phase, position and delta are
// compared. The rows show that a touch keeps its Began frame to itself, with later events of that
// finger waiting their turn. The fixture tests after the table cover lookups, bad events and the
// pointer position.
enum class Act { Down, Move, Up, Cancel };

struct FingerStep {
    Act act;
    int id;
    Vec2 at;  // ignored by Cancel
};

// Delta is the movement since the previous frame's position, not since the finger went down: in
// DraggedThenLifted the finger stands at (8, 4) and lifts at (9, 4), so the Ended touch carries
// (1, 0).
struct ExpectedTouch {
    int id;
    TouchPhase phase;
    Vec2 position;
    Vec2 delta;
};

// A touch can be expected in a frame without steps, either because the finger is still held or
// because its events waited. TapWithinOneFrame queues down and up together, reports Began in frame
// 1 and Ended in frame 2, and has no touch left in frame 3.
struct ScriptedFrame {
    std::vector<FingerStep> steps;       // queued before the frame begins
    std::vector<ExpectedTouch> touches;  // what the frame reports, in order
};

struct PhaseCase {
    const char* name;
    std::vector<ScriptedFrame> frames;
};

// Cancel passes no position on, so the reported touch has to keep the last one known: in
// CanceledKeepsLastPosition the move to (4, 2) comes first, and the Canceled touch stands there
// with delta (2, 0).
void Queue(ScriptedInput& script, const FingerStep& step) {
    switch (step.act) {
        case Act::Down:
            script.TouchDown(step.id, step.at);
            break;
        case Act::Move:
            script.TouchMove(step.id, step.at);
            break;
        case Act::Up:
            script.TouchUp(step.id, step.at);
            break;
        case Act::Cancel:
            script.TouchCancel(step.id);
            break;
    }
}

class TouchPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

// Several moves in one frame fold into one touch with the net movement. Moves to (5, 0) and (8, 4)
// from the origin give Moved with delta (8, 4), while MovedAwayAndBackIsStationary ends where it
// began and so reads as Stationary.
TEST_P(TouchPhaseTest, ReportsPhasePositionAndDeltaEachFrame) {
    ScriptedInput script;
    Input input(script);
    const auto& frames = GetParam().frames;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        for (const FingerStep& step : frames[f].steps) Queue(script, step);
        input.BeginFrame();
        const auto& expected = frames[f].touches;
        // Stops the test on a wrong count, because the loop below uses the expected indices for
        // GetTouch.
        ASSERT_EQ(input.TouchCount(), int(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Compares by index, so order counts as well: when finger 0 has lifted in
            // TwoFingersHeldOneLifts, finger 1 moves up to index 0 and the new finger 2 follows
            // it.
            const Touch t = input.GetTouch(int(i));
            EXPECT_EQ(t.id, expected[i].id);
            EXPECT_EQ(t.phase, expected[i].phase) << "touch " << t.id;
            EXPECT_EQ(t.position, expected[i].position) << "touch " << t.id;
            EXPECT_EQ(t.deltaPosition, expected[i].delta) << "touch " << t.id;
        }
    }
}

using P = TouchPhase;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Frames, TouchPhaseTest, ::testing::Values(
    PhaseCase{"HeldStillThenLifted", {
        {{{Act::Down, 1, {10, 20}}}, {{1, P::Began, {10, 20}, {}}}},
        {{}, {{1, P::Stationary, {10, 20}, {}}}},
        {{{Act::Up, 1, {10, 20}}}, {{1, P::Ended, {10, 20}, {}}}},
        {{}, {}}}},
    PhaseCase{"DraggedThenLifted", {
        {{{Act::Down, 1, {0, 0}}}, {{1, P::Began, {0, 0}, {}}}},
        {{{Act::Move, 1, {5, 0}}, {Act::Move, 1, {8, 4}}}, {{1, P::Moved, {8, 4}, {8, 4}}}},
        {{}, {{1, P::Stationary, {8, 4}, {}}}},
        {{{Act::Up, 1, {9, 4}}}, {{1, P::Ended, {9, 4}, {1, 0}}}},
        {{}, {}}}},
    PhaseCase{"TapWithinOneFrame", {
        {{{Act::Down, 0, {3, 3}}, {Act::Up, 0, {3, 3}}}, {{0, P::Began, {3, 3}, {}}}},
        {{}, {{0, P::Ended, {3, 3}, {}}}},
        {{}, {}}}},
    PhaseCase{"PressDragReleaseWithinOneFrame", {
        {{{Act::Down, 0, {0, 0}}, {Act::Move, 0, {4, 0}}, {Act::Up, 0, {6, 0}}}, {{0, P::Began, {0, 0}, {}}}},
        {{}, {{0, P::Ended, {6, 0}, {6, 0}}}},
        {{}, {}}}},
    PhaseCase{"TwoTapsOfOneFingerWithinOneFrame", {
        {{{Act::Down, 0, {1, 1}}, {Act::Up, 0, {1, 1}}, {Act::Down, 0, {7, 7}}}, {{0, P::Began, {1, 1}, {}}}},
        {{}, {{0, P::Ended, {1, 1}, {}}}},
        {{}, {{0, P::Began, {7, 7}, {}}}},
        {{}, {{0, P::Stationary, {7, 7}, {}}}}}},
    PhaseCase{"MovedAwayAndBackIsStationary", {
        {{{Act::Down, 2, {0, 0}}}, {{2, P::Began, {0, 0}, {}}}},
        {{{Act::Move, 2, {5, 5}}, {Act::Move, 2, {0, 0}}}, {{2, P::Stationary, {0, 0}, {}}}}}},
    PhaseCase{"CanceledKeepsLastPosition", {
        {{{Act::Down, 1, {2, 2}}}, {{1, P::Began, {2, 2}, {}}}},
        {{{Act::Move, 1, {4, 2}}, {Act::Cancel, 1, {}}}, {{1, P::Canceled, {4, 2}, {2, 0}}}},
        {{}, {}}}},
    PhaseCase{"TwoFingersHeldOneLifts", {
        {{{Act::Down, 0, {100, 100}}, {Act::Down, 1, {300, 100}}},
         {{0, P::Began, {100, 100}, {}}, {1, P::Began, {300, 100}, {}}}},
        {{{Act::Move, 1, {310, 90}}},
         {{0, P::Stationary, {100, 100}, {}}, {1, P::Moved, {310, 90}, {10, -10}}}},
        {{{Act::Up, 0, {100, 100}}},
         {{0, P::Ended, {100, 100}, {}}, {1, P::Stationary, {310, 90}, {}}}},
        {{{Act::Down, 2, {50, 50}}},
         {{1, P::Stationary, {310, 90}, {}}, {2, P::Began, {50, 50}, {}}}}}},
    PhaseCase{"EventsOfFingerNotDownAreIgnored", {
        {{{Act::Move, 5, {1, 1}}, {Act::Up, 5, {1, 1}}}, {}}}}),
    [](const auto& info) { return std::string{info.param.name}; });
// clang-format on

class TouchQueryTest : public ::testing::Test {
protected:
    ScriptedInput script;
    Input input{script};
    LogCapture log;
};

TEST_F(TouchQueryTest, FindTouchByIdOnlyWhileInThisFrame) {
    script.TouchDown(7, {1, 2});
    input.BeginFrame();
    ASSERT_NE(input.FindTouch(7), nullptr);
    // FindTouch returns a pointer that is null for an absent finger, hence the ASSERT before this
    // dereference.
    EXPECT_EQ(input.FindTouch(7)->position, (Vec2{1, 2}));
    EXPECT_EQ(input.FindTouch(8), nullptr);

    script.TouchUp(7, {1, 2});
    input.BeginFrame();
    // The first BeginFrame still reports the finger as Ended; it takes this second one to drop it.
    input.BeginFrame();
    EXPECT_EQ(input.FindTouch(7), nullptr);
}

TEST_F(TouchQueryTest, IndexOutOfRangeLogsAndGivesEmptyTouch) {
    // No frame has begun and no finger is down, so even index 0 is out of range.
    const Touch t = input.GetTouch(0);
    EXPECT_EQ(t.id, -1);
    EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(log.Contains("GetTouch(0)"));
}

TEST_F(TouchQueryTest, BadFingerEventsAreLogged) {
    script.TouchMove(3, {1, 1});
    script.TouchDown(4, {0, 0});
    script.TouchDown(4, {0, 0});  // waits a frame, then reads as a second down of a held finger
    input.BeginFrame();
    EXPECT_TRUE(log.Contains("finger 3 that is not down"));
    input.BeginFrame();
    EXPECT_TRUE(log.Contains("finger 4 went down twice"));
    // The repeated down is logged but does not restart the touch: finger 4 stays held, and as it
    // did not move it reads Stationary rather than Began.
    EXPECT_EQ(input.FindTouch(4)->phase, TouchPhase::Stationary);
}

TEST_F(TouchQueryTest, PointerPositionFollowsHoverAndFingers) {
    script.HoverPointer({40, 30});
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{40, 30}));
    EXPECT_EQ(input.TouchCount(), 0) << "hovering makes no touch";

    script.TouchDown(0, {41, 31});
    script.TouchMove(0, {50, 60});  // waits: the finger began this frame
    input.BeginFrame();
    // The pointer shows where the finger went down, not the newest queued position, and so stays
    // in step with the Began touch.
    EXPECT_EQ(input.PointerPosition(), (Vec2{41, 31}));
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (Vec2{50, 60}));

    script.TouchCancel(0);
    input.BeginFrame();
    // Cancelling ends the touch but leaves the pointer at its last place instead of resetting it.
    EXPECT_EQ(input.PointerPosition(), (Vec2{50, 60}));
}

}  // namespace
}  // namespace bw::test
