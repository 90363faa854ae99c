/*
 * Checks coroutines that a behaviour starts and the engine resumes frame by frame. Stepper's
 * routines append a word before or after each wait, so the steps list shows how far they got at a
 * given moment. The tests cover scaled and real waits, nesting, and what ends a routine early.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/Probe.h"

namespace bw::test {
namespace {

// A behaviour whose routines write their progress into `steps`.
class Stepper : public Behaviour {
public:
    std::vector<std::string> steps;

    Routine Scaled(float seconds) {
        steps.push_back("begin");
        co_await WaitSeconds{seconds};
        steps.push_back("end");
    }
    Routine Real(float seconds) {
        co_await WaitRealSeconds{seconds};
        steps.push_back("real");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
            steps.push_back("frame " + std::to_string(clock().FrameCount()));
        }
    }
    Routine Outer() {
        steps.push_back("outer");
        // The inner routine runs up to its own wait before this one is suspended, so "begin"
        // directly follows "outer".
        co_await StartRoutine(Scaled(0.5f));
        steps.push_back("after inner");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // The references are initialised in declaration order: the engine has to stand first, then the
    // object, then its behaviour.
    SceneObject& object = engine.CreateObject("A");
    Stepper& stepper = object.Add<Stepper>();
    using Steps = std::vector<std::string>;
};

TEST_F(RoutineTest, FirstPartRunsAtOnceThenWaitsScaledTime) {
    RoutineHandle h = stepper.StartRoutine(stepper.Scaled(1.0f));
    EXPECT_EQ(stepper.steps, Steps{"begin"});
    engine.RunFor(0.98);
    EXPECT_TRUE(h.IsRunning());
    // 0.98 s is just short of the 1 s wait, and 1.02 s in total is past it.
    engine.RunFor(0.04);
    EXPECT_EQ(stepper.steps, (Steps{"begin", "end"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, PauseHoldsScaledWaitsButNotRealOnes) {
    stepper.StartRoutine(stepper.Scaled(1.0f));
    stepper.StartRoutine(stepper.Real(1.0f));
    engine.clock().SetTimeScale(1e-10f);
    // Five real seconds count as 5e-10 scaled ones, so the real wait ends while the scaled one
    // hardly moves.
    engine.RunFor(5);
    EXPECT_EQ(stepper.steps, (Steps{"begin", "real"}));
    engine.clock().SetTimeScale(1);
    engine.RunFor(1.02);
    EXPECT_EQ(stepper.steps, (Steps{"begin", "real", "end"}));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    engine.RunFrame(1.0 / 60);  // frame 1
    stepper.StartRoutine(stepper.Frames(3));
    // Frame 1 has already run, so the three waits end in frames 2, 3 and 4.
    engine.RunFrames(3);
    EXPECT_EQ(stepper.steps, (Steps{"frame 2", "frame 3", "frame 4"}));
}

TEST_F(RoutineTest, AwaitsAnotherRoutine) {
    stepper.StartRoutine(stepper.Outer());
    engine.RunFor(0.4);
    EXPECT_EQ(stepper.steps, (Steps{"outer", "begin"}));
    // 0.4 s is short of the inner 0.5 s wait; 0.6 s is past it, and the outer routine then
    // continues too.
    engine.RunFor(0.2);
    EXPECT_EQ(stepper.steps, (Steps{"outer", "begin", "end", "after inner"}));
}

TEST_F(RoutineTest, StoppedByHandleByAllAndByDeactivation) {
    RoutineHandle one = stepper.StartRoutine(stepper.Scaled(1.0f));
    stepper.StopRoutine(one);
    stepper.StartRoutine(stepper.Scaled(1.0f));
    stepper.StopAllRoutines();
    stepper.StartRoutine(stepper.Scaled(1.0f));
    // Deactivation ends the third routine for good, and switching the object on again does not
    // resume it.
    object.SetActive(false);
    object.SetActive(true);
    engine.RunFor(2);
    // Each start wrote its "begin" at once, and no routine reached "end" though twice the wait has
    // passed.
    EXPECT_EQ(stepper.steps, (Steps{"begin", "begin", "begin"}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheBehaviourDoesNotStopIt) {
    stepper.StartRoutine(stepper.Scaled(0.5f));
    stepper.SetEnabled(false);
    engine.RunFor(1);
    EXPECT_EQ(stepper.steps, (Steps{"begin", "end"}));
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
    object.SetActive(false);
    // Calling Scaled only makes the routine; its body waits for StartRoutine to run it. That is
    // why not even "begin" is written when the start is refused.
    RoutineHandle h = stepper.StartRoutine(stepper.Scaled(0.1f));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(stepper.steps.empty());
}

TEST_F(RoutineTest, DestroyedOwnerEndsItsRoutines) {
    stepper.StartRoutine(stepper.Scaled(0.5f));
    engine.Destroy(object);
    engine.RunFor(1);
    EXPECT_EQ(engine.routines().Count(), 0u);
}

}  // namespace
}  // namespace bw::test
