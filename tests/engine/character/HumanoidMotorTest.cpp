/*
 * Lets a figure with a HumanoidMotor run for simulated seconds and checks where it ends up, how it
 * stands and what it logs. The usual path is to lay a ground, create the figure, set an input, run
 * the engine and read the transform, so the results come from motor, body and capsule together.
 * Two tables drive the walking and root motion tests, with headings allowed to be one physics step
 * off. The last tests turn to set-up: which components are added or kept, and what becomes of
 * unusable values.
 */
#include <cmath>
#include <limits>

#include "engine/character/Animator.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/character/CharacterFixture.h"

namespace bw::test {
namespace {

// 360 deg/s over 50 steps a second gives 7.2 degrees, the error a heading may show when a turn
// ends one step early or late.
constexpr float kStepDegrees = 360.0f / 50;  // one physics step of turning at the default turn speed

// ---- walking and turning from the input, in the figure's frame and the view's -------------------

struct WalkCase {
    const char* name;
    MotorInputSpace space;
    float viewYawDegrees;  // of the camera the View input is seen from
    Vec2 input;
    double seconds;
    Vec3 offset;  // where the feet end up from where they started
    float offsetToleranceMetres;
    // Written as the equivalent angle within half a round: 216 degrees to the left is -216, so
    // 144.
    float yawDegrees;  // the heading it ends with
};

class MotorWalk : public CharacterTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MotorWalk, WalksAtItsSpeedAndTurnsUprightOnTheGround) {
    const WalkCase& c = GetParam();
    Ground();
    // The figure starts at the origin, which is why its final position can be read below as the
    // offset walked.
    HumanoidMotor& motor = Figure({}, c.space);
    SceneObject& camera = engine.CreateObject("Camera");
    // The expected offsets are worked out from the camera's yaw alone, so this pitch must neither
    // shorten the walk nor lift the figure.
    camera.transform().SetRotation(Quat::FromEuler(20, c.viewYawDegrees, 0));  // looking down a little
    motor.view = &camera.transform();
    motor.SetInput(c.input);

    engine.RunFor(c.seconds);

    const Transform& figure = motor.transform();
    const Vec3 offset = figure.Position();
    EXPECT_NEAR(offset.x, c.offset.x, c.offsetToleranceMetres);
    EXPECT_NEAR(offset.z, c.offset.z, c.offsetToleranceMetres);
    EXPECT_NEAR(offset.y, 0, 0.01f) << "feet on the ground";
    EXPECT_TRUE(motor.IsGrounded());
    EXPECT_NEAR(DeltaYawDegrees(Yaw(figure), c.yawDegrees), 0, kStepDegrees);
    EXPECT_LT(TiltDegrees(figure), 0.5f);
}

// Straight walks are input times speed times time: -0.5 * 1.6 * 2 = -1.6 m. On the arc x is about
// -0.34 * (1 - cos 216) = -0.615 and z is 0.34 * sin 216 = -0.2. When the view asks for a quarter
// turn, 0.25 s go into turning at full speed and the other 1.75 s give 2.8 m; the remaining 0.17 m
// is covered during the turn, hence the wider tolerance.
INSTANTIATE_TEST_SUITE_P(
    Table, MotorWalk,
    ::testing::Values(
        // 1.6 m/s for 2 s, less at most one physics step.
        WalkCase{"FigureForwardAtWalkSpeed", MotorInputSpace::Figure, 0, {0, 1}, 2.0, {0, 0, 3.2f}, 0.04f, 0},
        WalkCase{"FigureHalfBackward", MotorInputSpace::Figure, 0, {0, -0.5f}, 2.0, {0, 0, -1.6f}, 0.03f, 0},
        // 360 deg/s at full input: half input for half a second is a quarter turn, on the spot.
        WalkCase{"FigureTurnsOnTheSpot", MotorInputSpace::Figure, 0, {0.5f, 0}, 0.5, {}, 0.01f, 90},
        // 1.28 m/s turning left at 216 deg/s for 1 s: a circle of 0.34 m radius, 216 degrees round.
        WalkCase{"FigureWalksAnArc",
                 MotorInputSpace::Figure,
                 0,
                 {-0.6f, 0.8f},
                 1.0,
                 {-0.615f, 0, -0.2f},
                 0.05f,
                 144},
        // The camera looks along +X: ahead on the stick turns the figure to +X, then it walks there.
        WalkCase{"ViewAheadFacesTheCamerasWay",
                 MotorInputSpace::View,
                 90,
                 {0, 1},
                 2.0,
                 {2.97f, 0, 0.18f},
                 0.15f,
                 90},
        // Left of a camera looking along +X is +Z, where the figure already faces.
        WalkCase{"ViewLeftIsTheCamerasLeft", MotorInputSpace::View, 90, {-1, 0}, 2.0, {0, 0, 3.2f}, 0.04f, 0},
        // Behind the view: the figure first turns on the spot, then walks.
        WalkCase{
            "ViewBehindTurnsAround", MotorInputSpace::View, 0, {0, -1}, 2.0, {0, 0, -2.58f}, 0.25f, 180}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- standing still -----------------------------------------------------------------------------

TEST_F(CharacterTest, StandsStillWhenTheInputStopsAndAtStop) {
    Ground();
    HumanoidMotor& motor = Figure();
    motor.SetInput({0, 1});
    engine.RunFor(1.0);
    motor.SetInput({});
    // Five physics steps are allowed for slowing down before the position is taken; after that, 5
    // mm of drift in a second fails.
    engine.RunFor(0.1);
    const Vec3 stoppedAt = motor.transform().Position();
    engine.RunFor(1.0);
    EXPECT_LT(Distance(motor.transform().Position(), stoppedAt), 0.005f);
    EXPECT_LT(motor.object().Get<RigidBody>()->VelocityMetresPerSecond().Length(), 0.01f);

    motor.SetInput({0, 1});
    engine.RunFor(0.5);
    // Stop has to act at once: the position is read with no run in between, and one more step at
    // 1.6 m/s would carry the figure 0.032 m, past the 0.005 m allowed.
    motor.Stop();
    const Vec3 haltedAt = motor.transform().Position();
    EXPECT_EQ(motor.InputVector(), Vec2{});
    engine.RunFor(0.5);
    EXPECT_LT(Distance(motor.transform().Position(), haltedAt), 0.005f) << "no walking on after Stop";
}

// ---- the ground ---------------------------------------------------------------------------------

TEST_F(CharacterTest, LandsOnTheGroundAndFallsOffItsEdge) {
    Ground({4, 1, 4});
    HumanoidMotor& motor = Figure({0, 0.5f, 0});
    // In Earth gravity a body falls about 0.2 m in this time, so the feet are still some 0.3 m up.
    // The full half metre takes about 0.32 s.
    engine.RunFor(0.2);
    EXPECT_FALSE(motor.IsGrounded()) << "half a metre up is beyond the ground snap";
    engine.RunFor(0.8);
    EXPECT_TRUE(motor.IsGrounded());
    EXPECT_NEAR(motor.transform().Position().y, 0, 0.01f);

    motor.SetInput({0, 1});  // the edge is 2 m ahead
    // At 1.6 m/s the 2 m take 1.25 s, which leaves as long again for dropping past the 1 m checked
    // below.
    engine.RunFor(2.5);
    EXPECT_FALSE(motor.IsGrounded());
    EXPECT_LT(motor.transform().Position().y, -1.0f);
    EXPECT_LT(TiltDegrees(motor.transform()), 0.5f) << "upright over the edge, too";
}

TEST_F(CharacterTest, StaysUprightWhenShovedOrPlacedLeaning) {
    Ground();
    HumanoidMotor& motor = Figure();
    // Pitch 25 and roll 10 have to go while heading 40 stays. The input below has no turn in it,
    // so a changed heading would come from the righting itself.
    motor.transform().SetRotation(Quat::FromEuler(25, 40, 10));
    RigidBody& body = *motor.object().Get<RigidBody>();
    motor.SetInput({0, 1});
    engine.RunFor(0.5);
    EXPECT_LT(TiltDegrees(motor.transform()), 0.5f);
    EXPECT_NEAR(Yaw(motor.transform()), 40, 1) << "the heading survives standing up";

    // Spin about x and z tips the figure over. The forward input is still set, so it has to
    // recover while walking.
    body.SetAngularVelocityRadiansPerSecond({6, 0, 4});  // a knock that would topple a free capsule
    engine.RunFor(1.0);
    EXPECT_LT(TiltDegrees(motor.transform()), 0.5f);
    EXPECT_NEAR(motor.transform().Position().y, 0, 0.01f);
}

// ---- the animator: parameters and root motion ---------------------------------------------------

struct RootMotionCase {
    const char* name;
    bool rootMotion;
    bool animatorMovesObject;
    Vec2 input;
    float metresPerSecond;  // along +Z
    float degreesPerSecond;
};

class MotorWithAnimator : public CharacterTest, public ::testing::WithParamInterface<RootMotionCase> {};

TEST_P(MotorWithAnimator, FeedsTheAnimatorAndWalksByItsStepWhenAsked) {
    const RootMotionCase& c = GetParam();
    Ground();
    HumanoidMotor& motor = Figure();  // 1.6 m/s, 360 deg/s
    motor.rootMotion = c.rootMotion;
    Animator& animator = motor.object().Add<Animator>();
    // Both speeds differ from the motor's, so the distance tells who moved the figure: in the
    // measured half second the animator gives 0.5 m, the motor 0.8 m, and both together 1.3 m.
    animator.walkSpeed = 1.0f;
    animator.turnSpeedDegrees = 180.0f;
    animator.drivesObject = c.animatorMovesObject;
    motor.SetInput(c.input);

    engine.RunFor(1.0);
    const Vec3 from = motor.transform().Position();
    const float yawFrom = Yaw(motor.transform());
    engine.RunFor(0.5);

    EXPECT_NEAR(animator.GetFloat(Animator::kForward), c.input.y, 1e-5f);
    EXPECT_NEAR(animator.GetFloat(Animator::kTurn), c.input.x, 1e-5f);
    const Vec3 walked = motor.transform().Position() - from;
    EXPECT_NEAR(walked.z, c.metresPerSecond * 0.5f, 0.03f);
    EXPECT_NEAR(DeltaYawDegrees(yawFrom, Yaw(motor.transform())), c.degreesPerSecond * 0.5f, kStepDegrees);
    EXPECT_NEAR(motor.transform().Position().y, 0, 0.01f);
    // With drivesObject set the animator moves the object itself, so the motor must not apply the
    // same step a second time.
    EXPECT_EQ(motor.WalksByRootMotion(), c.rootMotion && !c.animatorMovesObject);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MotorWithAnimator,
    ::testing::Values(RootMotionCase{"RootMotionSetsTheWalk", true, false, {0, 1}, 1.0f, 0},
                      RootMotionCase{"RootMotionSetsTheTurn", true, false, {0.5f, 0}, 0, 90},
                      RootMotionCase{"WithoutRootMotionTheMotorsSpeed", false, false, {0, 1}, 1.6f, 0},
                      RootMotionCase{"AnimatorMovingTheObjectItself", true, true, {0, 1}, 1.0f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what the figure is made of -----------------------------------------------------------------

TEST_F(CharacterTest, AddsAnUprightCapsuleAndDynamicBodyAndKeepsAuthoredOnes) {
    HumanoidMotor& added = Figure();
    const auto* capsule = added.object().Get<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->RadiusMetres(), 0.3f);
    EXPECT_EQ(capsule->HeightMetres(), 1.8f);
    EXPECT_EQ(capsule->Centre(), (Vec3{0, 0.9f, 0})) << "standing on the object's origin";
    ASSERT_NE(added.object().Get<RigidBody>(), nullptr);
    EXPECT_EQ(added.object().Get<RigidBody>()->MassKg(), 70.0f);
    EXPECT_FALSE(added.object().Get<RigidBody>()->IsKinematic());

    SceneObject& authored = engine.CreateObject("Authored");
    // The motor has to turn this same capsule from Z to Y instead of adding a second one beside
    // it.
    authored.Add<CapsuleCollider>().SetShape(0.4f, 1.6f, CapsuleAxis::Z);
    authored.Add<RigidBody>().SetMassKg(50);
    LogCapture log;
    authored.Add<HumanoidMotor>();
    EXPECT_EQ(authored.GetAll<CapsuleCollider>().size(), 1u);
    EXPECT_EQ(authored.GetAll<RigidBody>().size(), 1u);
    EXPECT_EQ(authored.Get<RigidBody>()->MassKg(), 50.0f);
    EXPECT_EQ(authored.Get<CapsuleCollider>()->Axis(), CapsuleAxis::Y);
    EXPECT_TRUE(
        log.Contains("HumanoidMotor on 'Authored': the capsule must stand along Y; it is turned upright"));
}

TEST_F(CharacterTest, UnusableTuningAndInputFallBackWithALogLine) {
    SceneObject& figure = engine.CreateObject("Figure");
    // While the object is inactive the bad values can be set without being checked; activating it
    // is what replaces them.
    figure.SetActive(false);
    HumanoidMotor& motor = figure.Add<HumanoidMotor>();
    motor.walkSpeed = -1;
    // NaN compares false with any number, so a plain test for "zero or less" would let it pass.
    motor.turnSpeedDegrees = std::numeric_limits<float>::quiet_NaN();
    LogCapture log;
    figure.SetActive(true);
    EXPECT_EQ(motor.walkSpeed, 1.6f);
    EXPECT_EQ(motor.turnSpeedDegrees, 360.0f);
    EXPECT_TRUE(
        log.Contains("HumanoidMotor on 'Figure': walkSpeed -1.000000 cannot be used, using 1.600000"));

    motor.SetInput({3, 4});
    EXPECT_NEAR(motor.InputVector().x, 0.6f, 1e-6f) << "cut to length 1";
    EXPECT_NEAR(motor.InputVector().y, 0.8f, 1e-6f);
    // Infinity cannot be scaled to length 1, since infinity divided by itself is NaN. The whole
    // input becomes zero, and the valid one set before does not linger.
    motor.SetInput({std::numeric_limits<float>::infinity(), 0});
    EXPECT_EQ(motor.InputVector(), Vec2{});
    EXPECT_TRUE(log.Contains("is not a direction; standing still"));
}

}  // namespace
}  // namespace bw::test
