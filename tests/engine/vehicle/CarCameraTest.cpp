/*
 * Runs a chase camera in a headless engine and checks its place, its reaction to walls, its reset,
 * its flip-follow mode and its orbit limits. The fixture puts the car in place, makes it the
 * camera's target and runs one frame, so each test begins with the camera settled at (4, 2, 0).
 * Tests change the camera's public fields or call its methods, then run frames, because the
 * transform follows those values only when a frame runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/CarCamera.h"

namespace bw::test {
namespace {

constexpr double kFrame = Clock::kHeadlessFrameSeconds;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The chase camera behind a car standing at (10, 0, 0) and facing +X; its follow distance is 6 m.
class CarCameraTest : public ::testing::Test {
protected:
    // The members are built first, in the order of their declaration, so the engine has to stay
    // above the car and the camera that are created from it.
    CarCameraTest() {
        car.transform().SetPositionAndRotation({10, 0, 0}, Quat::FromEuler(0, 90, 0));
        camera.SetTarget(car);
        engine.RunFrame(kFrame);
    }

    Engine engine;
    SceneObject& car = engine.CreateObject("Car");
    CarCamera& camera = engine.CreateObject("Camera").Add<CarCamera>();
};

TEST_F(CarCameraTest, FollowsBehindAndAboveTheCarLookingAtIt) {
    // 6 m behind x = 10 along the car's +X heading gives x = 4; the camera sits 2 m up.
    ExpectNear(camera.transform().Position(), {4, 2, 0});
    const Vec3 view = camera.transform().Forward();
    EXPECT_GT(view.x, 0.95f);
    EXPECT_LT(view.y, 0) << "looking down at the car";
}

struct BlockCase {
    const char* name;
    Vec3 wallCentre;     // a wall 0.4 m thick across the X axis, 3 m high and 10 m wide
    bool blocksTheView;  // it stands between the car's body and the camera's place
};

class CameraBehindAWall : public CarCameraTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(CameraBehindAWall, ComesInFrontOfWhatHidesTheCarAndRises) {
    SceneObject& wall = engine.CreateObject("Wall");
    wall.transform().SetPosition(GetParam().wallCentre);
    wall.Add<BoxCollider>().SetSizeMetres({0.4f, 3, 10});
    engine.RunFor(0.5);
    const Vec3 at = camera.transform().Position();
    if (!GetParam().blocksTheView) {
        ExpectNear(at, {4, 2, 0});
        return;
    }
    // Half of the 0.4 m thickness is 0.2, so this is the face of the wall turned to the car.
    EXPECT_GT(at.x, GetParam().wallCentre.x + 0.2f) << "on the car's side of the wall";
    // The line climbs 1.5 m over 6 m. For a camera at x = 7 it is 0.5 + 1.5 * 3 / 6 = 1.25 m high,
    // so the camera must be above 1.45 m.
    const float onTheLine = 0.5f + 1.5f * (10 - at.x) / 6;  // the line from the car's body to (4, 2, 0)
    EXPECT_GT(at.y, onTheLine + 0.2f) << "and above the line it came in along, looking over the wall";
    const Vec3 body{10, 0.5f, 0};
    RayFilter solid;
    solid.ignoreTriggers = true;
    EXPECT_FALSE(PhysicsWorld::Of(engine).Raycast(body, (at - body).Normalized(), Distance(at, body), solid))
        << "nothing between the car and the camera";
    EXPECT_GT(camera.transform().Forward().x, 0.9f) << "still looking at the car";
}

// At x = 6.5 the line of view is 1.375 m high. The first wall reaches from -1 to 2 m and cuts it,
// the second stands behind the camera at x = 4, and the third ends at -0.1 m, below the line.
INSTANTIATE_TEST_SUITE_P(Walls, CameraBehindAWall,
                         ::testing::Values(BlockCase{"BetweenCarAndCamera", {6.5f, 0.5f, 0}, true},
                                           BlockCase{"BehindTheCamera", {2.5f, 0.5f, 0}, false},
                                           BlockCase{"LowerThanTheLineOfView", {6.5f, -1.6f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarCameraTest, ResetWithZeroSecondsPutsTheCameraBackAtOnce) {
    camera.followDistance = 11;
    camera.Orbit(25, 40);
    camera.customFlipFollow = true;
    engine.RunFor(0.5);
    LogCapture log;
    camera.CustomeResetCamera(0);

    // The fields are checked before another frame runs: a reset over zero seconds must act within
    // the call itself. Only the transform needs the frame that follows.
    EXPECT_FALSE(camera.customFlipFollow);
    EXPECT_EQ(camera.horizontalOrbitDegrees, 0);
    EXPECT_EQ(camera.verticalOrbitDegrees, 0);
    EXPECT_EQ(camera.followDistance, 6);
    EXPECT_TRUE(log.ContainsExactly("reset called"));
    engine.RunFrame(kFrame);
    ExpectNear(camera.transform().Position(), {4, 2, 0});
}

TEST_F(CarCameraTest, ResetOverThreeSecondsMovesLinearlyAndArrivesAfterThree) {
    camera.followDistance = 12;
    camera.Orbit(30, 40);
    camera.CustomeResetCamera(3);
    engine.RunFor(1.5);
    // Halfway through, each value is halfway: 30 to 15, 40 to 20, and the distance from 12 to 9 on
    // its way to 6.
    EXPECT_NEAR(camera.horizontalOrbitDegrees, 15, 1e-3f);
    EXPECT_NEAR(camera.verticalOrbitDegrees, 20, 1e-3f);
    EXPECT_NEAR(camera.followDistance, 9, 1e-3f);
    EXPECT_TRUE(camera.IsResetting());

    engine.RunFor(1.5);
    // The comparison is exact, so the reset has to land on its end values and not merely come
    // close.
    EXPECT_EQ(camera.horizontalOrbitDegrees, 0);
    EXPECT_EQ(camera.verticalOrbitDegrees, 0);
    EXPECT_EQ(camera.followDistance, 6);
    EXPECT_FALSE(camera.IsResetting());
}

TEST_F(CarCameraTest, ResetReturnsToTheDistanceTakenWithTheCurrentCar) {
    SceneObject& other = engine.CreateObject("OtherCar");
    camera.followDistance = 8;
    // Setting a target stores the follow distance of that moment, 8 here. The later change to 11
    // is not stored, so the reset goes back to 8 and not to the fixture's 6.
    camera.SetTarget(other);
    camera.followDistance = 11;  // a flip pulls back
    camera.CustomeResetCamera(0);
    EXPECT_EQ(camera.followDistance, 8);
    EXPECT_EQ(camera.FollowDistanceAtTarget(), 8);
}

TEST_F(CarCameraTest, FlipFollowClosesHalfTheGapToTheUpperLimitPerSecondAndHoldsOffTheReturn) {
    camera.verticalOrbitMaxDegrees = 60;
    camera.Orbit(20, 0);
    camera.customFlipFollow = true;
    LogCapture log;
    float expected = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine.RunFrame(kFrame);
        // The sum is built frame by frame like the camera's own. With 1/60 s frames the first adds
        // 0.5 degrees and 120 of them reach about 38; the smooth exponential would differ by more
        // than the tolerance.
        expected += (60 - expected) * 0.5f * float(kFrame);
    }
    EXPECT_NEAR(camera.verticalOrbitDegrees, expected, 1e-3f);
    EXPECT_NEAR(camera.horizontalOrbitDegrees, 20, 1e-6f) << "no return to 0 while flip following";
    EXPECT_EQ(log.Count("custome flip followTrue"), 120);

    camera.customFlipFollow = false;
    // The return starts only after its delay, so the run covers the delay and two seconds of
    // movement.
    engine.RunFor(camera.orbitReturnDelaySeconds + 2);
    EXPECT_LT(camera.verticalOrbitDegrees, 0.1f * expected) << "the automatic return resumes";
    EXPECT_LT(camera.horizontalOrbitDegrees, 2);
}

TEST_F(CarCameraTest, OrbitStaysWithinItsLimits) {
    camera.Orbit(500, 500);
    EXPECT_EQ(camera.horizontalOrbitDegrees, camera.horizontalOrbitLimitDegrees);
    EXPECT_EQ(camera.verticalOrbitDegrees, camera.verticalOrbitMaxDegrees);
    camera.Orbit(0, -500);
    EXPECT_EQ(camera.verticalOrbitDegrees, camera.verticalOrbitMinDegrees);
}

TEST_F(CarCameraTest, TheJKeyTogglesFlipFollow) {
    ScriptedInput keys;
    engine.AddSystem(std::make_unique<Input>(keys));
    for (bool expected : {true, false}) {
        keys.PressKey(Key::J);
        engine.RunFrame(kFrame);
        EXPECT_EQ(camera.customFlipFollow, expected);
        // The key is released so that the next pass makes a new press, which turns the mode off
        // again.
        keys.ReleaseKey(Key::J);
        engine.RunFrames(2);
        EXPECT_EQ(camera.customFlipFollow, expected) << "a held key toggles once";
    }
}

}  // namespace
}  // namespace bw::test
