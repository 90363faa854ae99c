/*
 * Checks the animator's parameter store, damping, triggers, layer weights, root motion and walk
 * phase, mostly on one figure in a fresh engine. Parameters are written by name, engine time is
 * run forward, and the result is read from the animator or the figure's transform. The last case
 * takes the animator from a scene document instead, to check that its fields are applied and an
 * unusable one is replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/character/Animator.h"
#include "engine/character/RegisterCharacterBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // The engine comes first because the two references below are initialised from it, in
    // declaration order.
    Engine engine;
    SceneObject& figure = engine.CreateObject("Figure");
    Animator& animator = figure.Add<Animator>();
};

struct DampCase {
    const char* name;
    float start, target, dampSeconds, deltaSeconds;
    int steps;
    float expected;
};

// WithParamInterface rather than TestWithParam, since AnimatorTest already derives from
// ::testing::Test and a second such base would be ambiguous.
class AnimatorDamping : public AnimatorTest, public ::testing::WithParamInterface<DampCase> {};

TEST_P(AnimatorDamping, MovesTowardTheValueAtAnyFrameRate) {
    const DampCase& c = GetParam();
    animator.SetFloat("Speed", c.start);
    // Each step leaves a share exp(-delta / damp) of the gap, so only the total time matters. From
    // 2 toward -2, ten steps of 0.05 s at 0.25 s damping are two time constants: 4 * exp(-2) =
    // 0.54134 remains, giving -1.45866.
    for (int i = 0; i < c.steps; ++i) animator.SetFloat("Speed", c.target, c.dampSeconds, c.deltaSeconds);
    EXPECT_NEAR(animator.GetFloat("Speed"), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorDamping,
                         ::testing::Values(
                             // One time constant closes 1 - 1/e of the gap, in one step or in thirty.
                             DampCase{"OneTimeConstantInOneStep", 0, 1, 0.5f, 0.5f, 1, 0.63212f},
                             DampCase{"OneTimeConstantInThirtySteps", 0, 1, 0.5f, 1.0f / 60, 30, 0.63212f},
                             DampCase{"TwoTimeConstantsDownward", 2, -2, 0.25f, 0.05f, 10, -1.45866f},
                             DampCase{"LongAfterwardsSettles", 0, 1, 0.1f, 1.0f / 60, 300, 1.0f},
                             DampCase{"NoDampingSetsAtOnce", 0.3f, 1, 0, 1.0f / 60, 1, 1.0f},
                             DampCase{"NoTimePassingHolds", 0.3f, 1, 1, 0, 5, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ParametersRoundTripByNameAndKeepTheirKind) {
    EXPECT_EQ(animator.GetFloat("Forward"), 0.0f) << "never set reads as 0";
    EXPECT_FALSE(animator.GetBool("Grounded"));
    animator.SetInteger("Gear", 16777217);  // more than a float holds exactly
    animator.SetBool("Grounded", true);
    animator.SetFloat("Forward", 0.75f);
    EXPECT_EQ(animator.GetInteger("Gear"), 16777217);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_EQ(animator.GetFloat("Forward"), 0.75f);

    LogCapture log;
    // A write of the wrong kind must neither convert the value nor change the parameter's kind, so
    // the integer is read back afterwards.
    animator.SetFloat("Gear", 2.5f);
    EXPECT_EQ(animator.GetInteger("Gear"), 16777217);
    EXPECT_TRUE(log.Contains("Animator on 'Figure': parameter 'Gear' is an integer, not a float; ignored"));
    animator.SetFloat("Forward", std::numeric_limits<float>::infinity());
    EXPECT_EQ(animator.GetFloat("Forward"), 0.75f);
    // One line for the wrong kind and one for the infinite value, which is refused while the last
    // finite value stays.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AnimatorTest, TriggersFireOncePerSet) {
    animator.FireTrigger("Jump");
    // Asking whether a trigger is set leaves it set; only consuming or clearing takes it away,
    // which is why the consume that follows still succeeds.
    EXPECT_TRUE(animator.IsTriggerSet("Jump"));
    EXPECT_TRUE(animator.ConsumeTrigger("Jump"));
    EXPECT_FALSE(animator.ConsumeTrigger("Jump"));
    animator.FireTrigger("Jump");
    animator.ClearTrigger("Jump");
    EXPECT_FALSE(animator.IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, LayerWeightsRoundTripWithinTheLayerCount) {
    // Three layers make 0 to 2 the valid indices; 3 and -1 below fall just outside either end.
    animator.layerCount = 3;
    EXPECT_EQ(animator.LayerBlend(0), 1.0f) << "the base layer starts full";
    EXPECT_EQ(animator.LayerBlend(2), 0.0f);
    animator.SetLayerBlend(1, 0.4f);
    animator.SetLayerBlend(2, 7.0f);
    EXPECT_EQ(animator.LayerBlend(0), 1.0f);
    EXPECT_EQ(animator.LayerBlend(1), 0.4f);
    EXPECT_EQ(animator.LayerBlend(2), 1.0f) << "weights are 0..1";

    LogCapture log;
    animator.SetLayerBlend(3, 0.5f);
    // Reading a layer that does not exist gives 0 and logs, just as writing one logs without
    // effect.
    EXPECT_EQ(animator.LayerBlend(-1), 0.0f);
    EXPECT_TRUE(log.Contains("Animator on 'Figure': no layer 3 (it has 3)"));
    EXPECT_TRUE(log.Contains("no layer -1"));
}

struct RootMotionCase {
    const char* name;
    float forward, turn, yawDegrees, timeScale;
    Vec3 expectedMetres;  // world displacement after two real seconds
    float expectedYawDegrees;
};

class AnimatorRootMotion : public AnimatorTest, public ::testing::WithParamInterface<RootMotionCase> {};

// Expected travel is 1.4 * forward * timeScale * 2 s along the figure's heading. Half speed at yaw
// 90 gives 1.4 * 0.5 * 2 = 1.4 m along +X, and a turn of 0.25 gives 180 * 0.25 * 2 = 90 degrees.
TEST_P(AnimatorRootMotion, MovesTheObjectBySpeedTimesTime) {
    const RootMotionCase& c = GetParam();
    animator.drivesObject = true;
    figure.transform().SetEuler({0, c.yawDegrees, 0});
    // The expected values count two real seconds, so at half time scale the figure covers 1.4 m,
    // not 2.8 m.
    engine.clock().SetTimeScale(c.timeScale);
    animator.SetFloat(Animator::kForward, c.forward);
    animator.SetFloat(Animator::kTurn, c.turn);
    engine.RunFor(2.0);
    const Vec3 moved = figure.transform().Position();
    EXPECT_NEAR(moved.x, c.expectedMetres.x, 0.02f);
    EXPECT_NEAR(moved.y, c.expectedMetres.y, 1e-4f);
    EXPECT_NEAR(moved.z, c.expectedMetres.z, 0.02f);
    EXPECT_NEAR(figure.transform().Euler().y, c.expectedYawDegrees, 0.05f);
}

// Walking speed 1.4 m/s at Forward 1, turning 180 deg/s at Turn 1; scaled time.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorRootMotion,
                         ::testing::Values(RootMotionCase{"WalkForward", 1, 0, 0, 1, {0, 0, 2.8f}, 0},
                                           RootMotionCase{
                                               "HalfSpeedFacingRight", 0.5f, 0, 90, 1, {1.4f, 0, 0}, 90},
                                           RootMotionCase{"Backward", -1, 0, 0, 1, {0, 0, -2.8f}, 0},
                                           RootMotionCase{"SlowMotion", 1, 0, 0, 0.5f, {0, 0, 1.4f}, 0},
                                           RootMotionCase{"TurnOnTheSpot", 0, 0.25f, 0, 1, {0, 0, 0}, 90},
                                           RootMotionCase{"Standing", 0, 0, 0, 1, {0, 0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With drivesObject left at its default the transform stays put, yet the step's movement and turn
// can still be read, so other code can apply them itself.
TEST_F(AnimatorTest, WithoutApplyRootMotionTheStepIsOnlyReported) {
    animator.SetFloat(Animator::kForward, 1);
    animator.SetFloat(Animator::kTurn, -1);
    engine.RunFrame(0.02);
    EXPECT_EQ(figure.transform().Position(), Vec3::Zero());
    EXPECT_NEAR(animator.StepMovement().z, 1.4f * 0.02f, 1e-6f);
    // 180 degrees a second over 0.02 s is 3.6 degrees. This angle has no sign, so the next check
    // turns the forward vector and reads its x to tell left from right.
    EXPECT_NEAR(Angle(animator.StepTurn(), Quat::Identity()), 180.0f * 0.02f, 1e-3f);
    EXPECT_NEAR((animator.StepTurn() * Vec3::Forward()).x, -std::sin(3.6f * 3.14159265f / 180), 1e-4f)
        << "negative Turn turns left";
}

TEST_F(AnimatorTest, WalkPhaseGoesRoundOncePerStride) {
    animator.SetFloat(Animator::kForward, 1);  // 1.4 m/s over 1.4 m strides: one cycle a second
    engine.RunFor(0.5);
    EXPECT_NEAR(animator.WalkPhase(), 0.5f, 1e-3f);
    // 1.25 cycles in total: the phase wraps at 1 and reads 0.25.
    engine.RunFor(0.75);
    EXPECT_NEAR(animator.WalkPhase(), 0.25f, 1e-3f);
}

TEST(AnimatorDocument, TuningComesFromTheSceneAndBadValuesFallBack) {
    // The type names must be registered before the scene loads, or "Animator" in the document
    // would have no behaviour to create.
    RegisterCharacterBehaviours();
    AssetFolder folder;
    folder.Write("scenes/yard.json", R"({"objects": [
        {"name": "Runner", "components": [{"type": "Animator",
            "fields": {"walkSpeed": 3, "drivesObject": true, "strideLength": 0}}]}]})");
    Engine engine{EngineSettings{folder.Root()}};
    engine.scenes().Add("yard", "scenes/yard.json");
    // Capturing starts before the load, because the warning about strideLength is logged while the
    // scene comes up.
    LogCapture log;
    engine.scenes().LoadAsync("yard");
    // The load is finished within a frame, so the object can be looked up only after this one has
    // run.
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    SceneObject* runner = engine.FindObject("Runner");
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(log.Contains("Animator on 'Runner': strideLength 0.000000 cannot be used, using 1.400000"));
    runner->Get<Animator>()->SetFloat(Animator::kForward, 1);
    engine.RunFor(1.0);
    // The document's walkSpeed of 3 replaces the default 1.4, and its drivesObject lets that speed
    // reach the transform: 3 m in one second.
    EXPECT_NEAR(runner->transform().Position().z, 3.0f, 0.01f);
}

}  // namespace
}  // namespace bw::test
