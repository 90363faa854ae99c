// Flip ramps and the car's stunt roll: the shown mesh, the take-off attitude, the chase camera.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/vehicle/CarCamera.h"
#include "game/track/CarFlip.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

// Rolls are measured frame by frame, so the tests pass this step to the engine explicitly and use
// it again in their tolerances.
constexpr float kFrame = Clock::kHeadlessFrameSeconds;
constexpr Vec3 kRollAxis{0, 0, 1};

// A player car turned 30 degrees off the world axes, so a roll about the world's Z would show.
constexpr const char* kFlipCar = R"({"object": {"id": "car", "name": "Flip car", "tag": "Player",
    "position": [0, 0, -100], "rotation": [0, 30, 0], "components": [
    {"type": "RigidBody", "fields": {"massKg": 1200}},
    {"type": "BoxCollider", "fields": {"size": [1.8, 0.7, 4.2], "centre": [0, 0.75, 0]}},
    {"type": "VehicleController", "fields": {"dragCoefficient": 0}},
    {"type": "CarFlip", "fields": {"carController": "car", "target": "stunt", "carOrignalMesh": "body"}}],
  "children": [
    {"id": "body", "name": "Body"},
    {"id": "stunt", "name": "Stunt", "active": false}]}})";

// Holds a controller, a chase camera and a car that carries CarFlip, wired together as in play.
// Tests start a roll by driving the car into a ramp, then watch which of the two meshes is shown
// and how the stunt mesh is turned.
class CarFlipTest : public TrackTest {
protected:
    // Members are initialised in the order they are declared, so the controller comes first, then
    // the camera, then the car. Only when all three exist can the body link them: the camera to
    // the controller, the car as the current one, and the car as the camera's target.
    CarFlipTest()
        : game(Controller()), camera(ChaseCamera()), car(*Spawn(kFlipCar).Get<VehicleController>()) {
        game.carCamera = &camera;
        game.MakeCurrent(&car);
        camera.SetTarget(car.object());
    }

    /// A flip ramp at (0, 0, 40) with these FlipTrigger fields (JSON members) and children.
    SceneObject& Ramp(const std::string& fields, const std::string& children = "") {
        // The text in `fields` goes between the braces unchanged, so it must be a comma-separated
        // list of JSON members without a trailing comma.
        return Volume(R"({"type": "FlipTrigger", "fields": {)" + fields + "}}", {0, 0, 40}, children);
    }
    void DriveInto(const SceneObject& ramp) { Enter(car, ramp); }

    SceneObject& Stunt() { return *car.object().FindChild("Stunt"); }
    SceneObject& Body() { return *car.object().FindChild("Body"); }
    Quat StuntRotation() { return Stunt().transform().Rotation(); }

    /// Runs frames until the stunt mesh is hidden again; fails past `limitSeconds`.
    void RunUntilRollEnds(double limitSeconds = 10) {
        // The hidden stunt mesh is the sign that the roll is over. The time limit keeps a roll
        // that does not finish from looping for ever.
        for (double run = 0; Stunt().ActiveSelf() && run < limitSeconds; run += kFrame)
            engine.RunFrame(kFrame);
        // A fatal assertion in a helper returns from the helper only; the calling test records the
        // failure and runs on.
        ASSERT_FALSE(Stunt().ActiveSelf()) << "the roll did not end";
    }

    GameManager& game;
    CarCamera& camera;
    VehicleController& car;

private:
    CarCamera& ChaseCamera() {
        return *Spawn(R"({"object": {"name": "ChaseCamera", "components": [{"type": "CarCamera"}]}})")
                    .Get<CarCamera>();
    }
};

// One row of the roll table. The expected rate is two full turns spread over the duration: 720 / 5
// = 144 degrees per second, and 720 / 2 = 360.
struct RollCase {
    const char* fliptype;
    float durationSeconds;
    float degreesPerSecond;
};
// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing row; without it the struct would be printed as raw bytes.
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.fliptype << " over " << c.durationSeconds << " s";
}

// Every row expects a positive turn about +Z at the same two-turn rate, so the flip type is
// expected to change neither the speed nor the direction of the mesh's roll.
class FlipRollTest : public CarFlipTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(FlipRollTest, TheStuntMeshRollsAboutTheCarsLengthAxisInPlaceOfTheBody) {
    const RollCase& c = GetParam();
    DriveInto(Ramp(R"("fliptype": ")" + std::string(c.fliptype) + R"(", "duration": )" +
                   std::to_string(c.durationSeconds)));
    EXPECT_TRUE(Stunt().ActiveSelf());
    EXPECT_FALSE(Body().ActiveSelf());

    // The roll is sampled in mid-flight: after half a second the rotation is noted, and the turn
    // over the next quarter second is compared. At 144 degrees per second that is 36 degrees, at
    // 360 it is 90.
    engine.RunFor(0.5, kFrame);
    const Quat before = StuntRotation();
    engine.RunFor(0.25, kFrame);
    // Multiplying by the inverse from the left cancels the rotation both samples share, including
    // the car's 30 degree yaw. A roll about the world's Z instead of the car's would leave a
    // different axis here and fail.
    const Quat turned = before.Inverse() * StuntRotation();  // in the mesh's own axes
    EXPECT_LT(Angle(turned, Quat::AngleAxis(c.degreesPerSecond * 0.25f, kRollAxis)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlipRollTest,
    ::testing::Values(RollCase{"Forward", 5, 144}, RollCase{"Forward", 2, 360}, RollCase{"Backward", 5, 144},
                      RollCase{"HorizontalClockWise", 5, 144}, RollCase{"HorizonAntiClockWise", 5, 144},
                      RollCase{"RandomFlip", 5, 144}),
    [](const auto& i) {
        // Test names within a suite must be unique, and "Forward" occurs twice, so the duration is
        // appended: Forward5 and Forward2.
        return std::string{i.param.fliptype} + std::to_string(int(i.param.durationSeconds));
    });

TEST_F(CarFlipTest, TwoFullRollsThenTheCarIsHandedBackAtItsTakeOffAttitude) {
    const float duration = 2;
    DriveInto(Ramp(R"("fliptype": "Forward", "duration": 2)"));
    const Quat takeOff = car.transform().Rotation();
    // Counts what the mesh has already turned by the time Enter returns, so that the total covers
    // the roll from its beginning.
    float rolledDegrees = Angle(takeOff, StuntRotation());
    Quat last = StuntRotation();
    // Switching the car off and pitching it by 40 degrees gives the end of the roll something to
    // undo. Otherwise the checks on IsEnabled and on the attitude would pass even if nothing were
    // handed back.
    car.SetEnabled(false);
    car.Body()->SetPose(car.transform().Position(),
                        takeOff * Quat::AngleAxis(40, Vec3::Right()));  // nose down

    for (int frame = 0; Stunt().ActiveSelf() && frame < 600; ++frame) {
        engine.RunFrame(kFrame);
        // Angle cannot tell two full turns from none, so the small steps between frames are added
        // up. The frame that hides the mesh is left out, since the mesh no longer shows the roll
        // then.
        if (Stunt().ActiveSelf()) rolledDegrees += Angle(last, StuntRotation());
        last = StuntRotation();
    }
    ASSERT_FALSE(Stunt().ActiveSelf()) << "the roll did not end";
    EXPECT_GE(rolledDegrees, 720 - 0.1f);
    // The roll may overshoot by the part of a frame it ends in: at 360 degrees per second that is
    // at most 360 * kFrame, plus the rounding allowance.
    EXPECT_LE(rolledDegrees, 720 + 720 / duration * kFrame + 0.1f) << "at most one frame past two turns";
    EXPECT_TRUE(Body().ActiveSelf());
    EXPECT_TRUE(car.IsEnabled());
    EXPECT_LT(Angle(car.transform().Rotation(), takeOff), 0.01f);
}

// The ramp asks for a 3 s roll and a reset time of 3 s. That time is used twice: as the wait
// between the end of the roll and the start of the camera's return, and as the length of the
// return itself.
TEST_F(CarFlipTest, TheCameraPullsBackAndReturnsResetTimeAfterTheRollOverAsLong) {
    DriveInto(Ramp(R"("fliptype": "Forward", "duration": 3, "resetCameraFollow": true, "resetTime": 3)"));
    EXPECT_TRUE(camera.customFlipFollow);
    // The roll still has most of a second to go here, so the full follow distance must be reached
    // during the flip and not at its end.
    engine.RunFor(2.1, kFrame);
    EXPECT_FLOAT_EQ(camera.followDistance, CarFlip::kFlipFollowDistanceMetres);

    RunUntilRollEnds();
    // Stops 0.1 s short of the 3 s wait, where the camera must still be in its flip position; the
    // 0.2 s below then crosses the end of the wait.
    engine.RunFor(2.9, kFrame);
    EXPECT_TRUE(camera.customFlipFollow);
    EXPECT_FALSE(camera.IsResetting());
    EXPECT_GT(camera.verticalOrbitDegrees, 0) << "the camera rose during the flip";

    engine.RunFor(0.2, kFrame);
    EXPECT_FALSE(camera.customFlipFollow);
    EXPECT_TRUE(camera.IsResetting());

    // The return began about 0.1 s ago, so this leads to roughly 2.9 s of its 3 s, and the last
    // 0.2 s takes it past the end.
    engine.RunFor(2.8, kFrame);
    EXPECT_TRUE(camera.IsResetting());
    engine.RunFor(0.2, kFrame);
    EXPECT_FALSE(camera.IsResetting());
    EXPECT_FLOAT_EQ(camera.followDistance, camera.FollowDistanceAtTarget());
    EXPECT_FLOAT_EQ(camera.verticalOrbitDegrees, 0);
}

TEST_F(CarFlipTest, WithoutResetCameraFollowTheCameraStaysRaisedAndPulledBack) {
    DriveInto(Ramp(R"("fliptype": "Forward", "duration": 1)"));
    // Ten seconds is far longer than the one second roll, which leaves ample time for an unwanted
    // return to show.
    engine.RunFor(10, kFrame);
    EXPECT_TRUE(camera.customFlipFollow);
    EXPECT_FALSE(camera.IsResetting());
    EXPECT_FLOAT_EQ(camera.followDistance, CarFlip::kFlipFollowDistanceMetres);
}

TEST_F(CarFlipTest, ThePauseHoldsTheRoll) {
    DriveInto(Ramp(R"("fliptype": "Forward", "duration": 5)"));
    engine.RunFor(1, kFrame);
    // The pause is a tiny time scale and not zero. Ten seconds at this scale amount to a billionth
    // of a second, so the roll may move by no visible amount.
    engine.clock().SetTimeScale(1e-10f);
    const Quat paused = StuntRotation();
    engine.RunFor(10, kFrame);
    EXPECT_TRUE(Stunt().ActiveSelf());
    EXPECT_LT(Angle(paused, StuntRotation()), 0.001f);

    engine.clock().SetTimeScale(1);
    engine.RunFor(0.25, kFrame);
    // A quarter second at 144 degrees per second is 36 degrees from the paused rotation. A roll
    // that had counted the paused time would be elsewhere or already over.
    EXPECT_LT(Angle(paused.Inverse() * StuntRotation(), Quat::AngleAxis(36, kRollAxis)), 0.05f);
}

TEST_F(CarFlipTest, ANoneRampWithAMovePointOnlyLaunchesTheCar) {
    DriveInto(Ramp(R"("fliptype": "None", "movePoint": "landing")",
                   R"({"id": "landing", "name": "Landing", "position": [30, 40, 0]})"));
    engine.RunFrame(kFrame);
    // The landing lies (30, 40, 0) from the ramp, a distance of 50, so the direction is (0.6, 0.8,
    // 0). The expected (12, 16, 0) is that direction at 20 metres per second.
    const Vec3 launched = car.Body()->VelocityMetresPerSecond();
    EXPECT_NEAR(launched.x, 12, 1e-3f);
    EXPECT_NEAR(launched.y, 16, 1e-3f);
    EXPECT_NEAR(launched.z, 0, 1e-3f);
    EXPECT_FALSE(Stunt().ActiveSelf());
    EXPECT_TRUE(Body().ActiveSelf());
    EXPECT_FALSE(camera.customFlipFollow);
    EXPECT_FLOAT_EQ(camera.followDistance, camera.FollowDistanceAtTarget());
}

TEST_F(CarFlipTest, AComputerCarEnteringDoesNothing) {
    VehicleController& computer = Car("AI Player");
    // The ramp has both a flip and a landing, so either reaction to the wrong car would be seen.
    // Both cars are checked because a launch could also reach the current car instead of the one
    // that entered.
    Enter(computer, Ramp(R"("fliptype": "Forward", "movePoint": "landing")",
                         R"({"id": "landing", "name": "Landing", "position": [30, 40, 0]})"));
    EXPECT_FALSE(Stunt().ActiveSelf());
    EXPECT_FALSE(camera.customFlipFollow);
    EXPECT_NEAR(car.Body()->VelocityMetresPerSecond().Length(), 0, 1e-5f);
    EXPECT_NEAR(computer.Body()->VelocityMetresPerSecond().Length(), 0, 1e-5f);
}

TEST_F(CarFlipTest, EachFlipCheersWithOneOfItsTwoSounds) {
    SceneObject& registry = Spawn(R"({"object": {"name": "Registry", "components": [
        {"type": "AudioManager", "fields": {"sounds": [
            {"audioname": "CheckPoint", "source": "checkPoint", "clip": "sounds/CheckPoint.wav"},
            {"audioname": "woho", "source": "woho", "clip": "sounds/CheckPoint.wav"}]}}],
      "children": [
        {"id": "checkPoint", "name": "CheckPoint", "components": [
            {"type": "AudioSource", "fields": {"playOnActivation": false}}]},
        {"id": "woho", "name": "woho", "components": [
            {"type": "AudioSource", "fields": {"playOnActivation": false}}]}]}})");
    DriveInto(Ramp(R"("fliptype": "Forward")"));
    // The choice between the sounds is left open. Unequal answers mean that exactly one plays:
    // neither silence nor both together would pass.
    EXPECT_NE(Playing(registry, "CheckPoint"), Playing(registry, "woho"));
}

TEST_F(CarFlipTest, MissingMeshesAreLoggedAndTheCarStillLandsLevel) {
    CarFlip& flip = *car.object().Get<CarFlip>();
    flip.target = nullptr;
    flip.carOrignalMesh = nullptr;
    const Quat takeOff = car.transform().Rotation();
    LogCapture log;
    // Flip is called directly, without a ramp, because the meshes have to be cleared on the
    // component first. The roll lasts one second and asks for no camera reset.
    flip.Flip(FlipType::Forward, 1, false, 3);
    EXPECT_TRUE(log.Contains("target or carOrignalMesh is empty"));

    car.Body()->SetPose(car.transform().Position(), takeOff * Quat::AngleAxis(40, Vec3::Right()));
    // Just past the one second roll, when the 40 degree pitch given above must be gone although
    // there was no mesh to turn.
    engine.RunFor(1.1, kFrame);
    EXPECT_LT(Angle(car.transform().Rotation(), takeOff), 0.01f);
}

TEST_F(CarFlipTest, ACurrentCarWithoutCarFlipIsLoggedAndStillLaunched) {
    VehicleController& plain = Car("Player");
    // The plain car has to replace the fixture's car as the current one; otherwise the car found
    // by the ramp would be one that does have a CarFlip.
    game.MakeCurrent(&plain);
    LogCapture log;
    Enter(plain, Ramp(R"("fliptype": "Forward", "movePoint": "landing")",
                      R"({"id": "landing", "name": "Landing", "position": [0, 20, 0]})"));
    EXPECT_TRUE(log.Contains("has no CarFlip"));
    EXPECT_GT(plain.Body()->VelocityMetresPerSecond().y, 0);
}

}  // namespace
}  // namespace bw::game::test
