/*
 * Drives simulated cars over the fixture's flat ground and checks how they accelerate, steer,
 * stop, boost, start their engines and fall asleep. A test usually takes a settled car with its
 * engine running from Car(), writes inputs or tuning straight into the controller's public fields,
 * lets simulated time pass with RunSeconds or RunUntil, then reads speed, pose or state back. An
 * input stays in force over later runs until something changes it, so the order of writes and runs
 * is part of each scenario. Limits are mostly bands, because the figures come out of a stepped
 * simulation.
 */
#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/vehicle/VehicleFixture.h"

namespace bw::test {
namespace {

// Far back on the ground, so long straight runs stay on it.
constexpr Vec3 kRunway{0, 0, -1900};

struct TopSpeedCase {
    const char* name;
    float maxSpeedKmh;
    // Capped cases allow half a km/h above the cap and 3 km/h below it: a cap of 60 accepts 57 to
    // 60.5.
    float lowestKmh, highestKmh;  // where the steady speed must lie
};

class TopSpeed : public VehicleTest, public ::testing::WithParamInterface<TopSpeedCase> {};

TEST_P(TopSpeed, FullThrottleSettlesOnASteadySpeedThatMaxSpeedKmhCaps) {
    const TopSpeedCase& c = GetParam();
    VehicleController& car = Car(kRunway, 0, [&](VehicleController& v) { v.maxSpeedKmh = c.maxSpeedKmh; });
    car.throttleInput = 1;
    // Even at the table's highest speed, 260 km/h or about 72 m/s, the 32 seconds of both runs
    // cover some 2300 m. Starting from z = -1900, the car stays short of the ground's edge at z =
    // +2000.
    RunSeconds(28);
    const float settledKmh = car.SpeedKmh();
    RunSeconds(4);

    EXPECT_NEAR(car.SpeedKmh(), settledKmh, 0.5f) << "steady";
    EXPECT_GE(settledKmh, c.lowestKmh);
    EXPECT_LE(settledKmh, c.highestKmh);
    EXPECT_NEAR(car.transform().Position().x, 0, 0.5f) << "straight on";
}

// The 1000 km/h cap lies far above the 260 accepted, so in that case something other than the cap
// has to settle the speed.
INSTANTIATE_TEST_SUITE_P(Table, TopSpeed,
                         ::testing::Values(TopSpeedCase{"EngineLimitedWithoutACap", 1000, 150, 260},
                                           TopSpeedCase{"CappedAt60", 60, 57, 60.5f},
                                           TopSpeedCase{"CappedAt140", 140, 137, 140.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, ACarFasterThanALoweredCapIsSlowedToIt) {
    VehicleController& car = Car(kRunway);
    car.throttleInput = 1;
    // RunUntil gives -1 on a timeout and 0 when the condition already holds, so "at least 0" means
    // the speed was reached.
    ASSERT_GE(RunUntil([&] { return car.SpeedKmh() > 120; }, 15), 0);
    // The throttle stays at 1 from here on: the controller has to bring the speed down against it,
    // and the car may not end up slower than 47 km/h either.
    car.maxSpeedKmh = 50;  // a speed-limit volume on the track
    RunSeconds(8);
    EXPECT_NEAR(car.SpeedKmh(), 49, 2);
}

struct StopCase {
    const char* name;
    // Called once, at 80 km/h with the throttle still fully down. A case that does not clear the
    // throttle shows that its way of stopping wins over it.
    std::function<void(VehicleController&)> stop;
    bool holdsStill;  // otherwise the brake, held at a standstill, reverses the car
};

class Stopping : public VehicleTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, BringsACarFrom80KmhToRest) {
    VehicleController& car = Car(kRunway);
    car.throttleInput = 1;
    ASSERT_GE(RunUntil([&] { return car.SpeedKmh() >= 80; }, 10), 0);
    const Vec3 braked = car.transform().Position();
    GetParam().stop(car);

    ASSERT_GE(RunUntil([&] { return car.SpeedKmh() < 1; }, 10), 0);
    // From 80 km/h (22.2 m/s), stopping within 90 m takes a mean deceleration of about 2.7 m/s²,
    // as 22.2² / (2 * 90) = 2.74.
    EXPECT_LT(Distance(car.transform().Position(), braked), 90);
    const Vec3 stopped = car.transform().Position();
    RunSeconds(3);
    if (GetParam().holdsStill) {
        EXPECT_LT(Distance(car.transform().Position(), stopped), 0.3f);
    } else {
        // Forward speed is signed, so a car driving backwards reads below zero.
        EXPECT_LT(car.ForwardSpeedKmh(), -3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Stopping,
    ::testing::Values(StopCase{"BrakeInput",
                               [](VehicleController& c) {
                                   c.throttleInput = 0;
                                   c.brakeInput = 1;
                               },
                               false},
                      StopCase{"AlwaysBrakeOverTheThrottle",
                               [](VehicleController& c) { c.alwaysBrake = true; }, true},
                      StopCase{"PermanentBrake", [](VehicleController& c) { c.permanentBrake = true; }, true},
                      StopCase{"DisabledWhileAlwaysAccelerating",
                               [](VehicleController& c) {
                                   // Set together with the switch-off, so a disabled controller
                                   // must hold the car even though this flag asks it to
                                   // accelerate.
                                   c.alwaysAccelerate = true;
                                   c.SetEnabled(false);
                               },
                               true},
                      StopCase{"EngineStopped", [](VehicleController& c) { c.StopEngine(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the steering input itself. Multiplying a measured value by it lets one lower
// bound serve both sides: for -1, side * dx > 3 means dx < -3.
class Steering : public VehicleTest, public ::testing::WithParamInterface<float> {};

TEST_P(Steering, TurnsTheCarAndItsFrontWheelsTowardTheSideSteered) {
    const float side = GetParam();  // 1 right, -1 left
    Transform* frontLeft = nullptr;
    VehicleController& car = Car({}, 0, [&](VehicleController& v) {
        // Created inside the tuning callback, while the car is still inactive, so the wheel model
        // is in place when the controller comes to life. Car() runs the callback before it
        // returns, so the pointer is set by the time the test uses it.
        frontLeft = &engine.CreateObject("WheelFrontLeft", &v.object()).transform();
        v.wheelModels = {frontLeft};
    });
    // Part throttle gets the car rolling first: turning it and shifting it sideways both need
    // forward motion.
    car.throttleInput = 0.4f;
    RunSeconds(2);
    const Vec3 start = car.transform().Position();
    car.steerInput = side;
    RunSeconds(1.5);

    EXPECT_GT(side * (car.transform().Position().x - start.x), 3) << "+X is the right";
    EXPECT_GT(side * YawDegrees(car), 30) << "yaw grows turning right";
    EXPECT_NEAR(car.SteerAngleDegrees(), side * car.SteerLockDegrees(), 0.5f);
    // The axle does not turn as the wheel spins: its direction shows the steering alone.
    const Vec3 wheelAxle = frontLeft->LocalRotation() * Vec3::Right();
    // A right turn swings the axle from +X toward -Z, hence the minus sign. At 30 degrees the axle
    // is (0.87, 0, -0.5), and atan2(0.5, 0.87) gives 30 back.
    EXPECT_NEAR(std::atan2(-wheelAxle.z, wheelAxle.x) * 180 / 3.14159265f, car.SteerAngleDegrees(), 0.5f);
    // frontWheelPosition describes the right-hand wheel; the left one mirrors its x.
    EXPECT_NEAR(frontLeft->LocalPosition().x, -car.frontWheelPosition.x, 1e-4f);
    EXPECT_NEAR(frontLeft->LocalPosition().z, car.frontWheelPosition.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sides, Steering, ::testing::Values(1.0f, -1.0f),
                         [](const auto& info) { return std::string(info.param > 0 ? "Right" : "Left"); });

// The lock is the smaller of two limits. The narrowing limit falls evenly with speed: at 20 km/h
// it is 35 - 25 * 20 / 180 = 32.22 degrees. The sideways limit is atan(2.55 * 12 / v²) with v in
// m/s: at 40 km/h v² is 123.5, which gives 13.92 degrees, well under the 29.4 of the narrowing
// limit. So the 0 and 20 rows test the first limit and the faster rows the second.
struct LockCase {
    float speedKmh;
    float lockDegrees;
};

class SteeringLock : public VehicleTest, public ::testing::WithParamInterface<LockCase> {};

// The default car: 2.55 m between its axles, 35 degrees of lock narrowing to 10 at 180 km/h, and a
// player's full lock asking for at most 12 m/s² sideways.
TEST_P(SteeringLock, NarrowsWithSpeedSoFullLockAsksTheTyresForNoMoreThanItsLimit) {
    VehicleController& car = Car();
    // The lock is read with no frame run in between, so neither drag nor the tyres can alter the
    // speed the row asks for.
    car.Body()->SetVelocityMetresPerSecond({0, 0, GetParam().speedKmh / 3.6f});
    EXPECT_NEAR(car.GripSteerLockDegrees(), GetParam().lockDegrees, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SteeringLock,
                         ::testing::Values(LockCase{0, 35}, LockCase{20, 32.22f}, LockCase{40, 13.92f},
                                           LockCase{60, 6.29f}, LockCase{100, 2.27f}, LockCase{180, 0.70f}),
                         [](const auto& info) { return std::to_string(int(info.param.speedKmh)) + "kmh"; });

TEST_F(VehicleTest, FrontWheelsGoBackToStraightFasterThanTheyTurnIn) {
    VehicleController& car = Car();
    car.steerInput = 1;
    // At a standstill the lock is 35 degrees, so 32 is reached while the wheels are still turning
    // in.
    const double turningIn = RunUntil([&] { return car.SteerAngleDegrees() >= 32; }, 2);
    car.steerInput = 0;
    const double goingBack = RunUntil([&] { return car.SteerAngleDegrees() <= 0; }, 2);
    // Rules out both a timeout (-1) and a condition that held from the start (0). A timed-out
    // return of -1 would otherwise pass the comparison below.
    ASSERT_GT(turningIn, 0);
    ASSERT_GT(goingBack, 0);
    EXPECT_LE(goingBack, turningIn / 2 + 0.05) << "twice as fast, within a few physics steps";
}

TEST_F(VehicleTest, KinematicTeleportPutsTheCarThereAndItDrivesOnFromThere) {
    VehicleController& car = Car();
    car.throttleInput = 0.6f;
    RunSeconds(3);
    RigidBody& body = *car.Body();
    // The body is kinematic only while its pose is set, then dynamic again so that forces and
    // tyres move it once more.
    body.SetMotion(BodyMotion::Kinematic);
    body.SetPose({100, 0, 100}, Quat::FromEuler(0, 90, 0));
    body.SetMotion(BodyMotion::Dynamic);
    // Compared exactly and before any frame runs: the new pose must reach the transform at once,
    // without waiting for a physics step.
    EXPECT_EQ(car.transform().Position(), (Vec3{100, 0, 100}));

    // The body keeps the velocity it had (along +Z); the tyres turn the car's motion onto its new heading.
    RunSeconds(3);
    const Vec3 velocity = body.VelocityMetresPerSecond();
    // An x share above 0.95 means the motion lies within about 18 degrees of +X.
    EXPECT_GT(velocity.x, 0.95f * velocity.Length()) << "driving along +X";
    EXPECT_GT(car.transform().Position().x, 110);
    EXPECT_NEAR(YawDegrees(car), 90, 10);
    EXPECT_EQ(car.WheelsOnGround(), 4);
}

TEST_F(VehicleTest, StartEngineCranksForItsStartSecondsBeforeTheCarDrives) {
    VehicleController& car = Car();
    int stopped = 0, starting = 0, started = 0;
    // Attached after Car() has already started the engine, so the counters see only the stop and
    // start made below.
    car.onEngineStopped.Attach([&] { ++stopped; });
    car.onEngineStarting.Attach([&] { ++starting; });
    car.onEngineStarted.Attach([&] { ++started; });
    car.StopEngine();
    car.throttleInput = 1;
    RunSeconds(1);
    EXPECT_LT(car.SpeedKmh(), 0.5f) << "an engine that is off does not drive";

    car.StartEngine();
    car.StartEngine();  // already starting: nothing more
    EXPECT_EQ(car.CurrentEngineState(), EngineState::Starting);
    // The checks at 0.9 and 1.1 seconds bracket the moment the engine catches; the throttle is
    // down all along, so only the engine's state holds the car back.
    RunSeconds(0.9);
    EXPECT_FALSE(car.IsEngineRunning());
    EXPECT_LT(car.SpeedKmh(), 0.5f);
    RunSeconds(0.2);
    EXPECT_TRUE(car.IsEngineRunning());
    RunSeconds(1);
    EXPECT_GT(car.SpeedKmh(), 10);
    EXPECT_EQ(stopped, 1);
    // One each, although StartEngine was called twice.
    EXPECT_EQ(starting, 1);
    EXPECT_EQ(started, 1);
}

TEST_F(VehicleTest, BoostBurnsTheNitroReserveForExtraPushAndTheReserveRefillsSlowly) {
    VehicleController& boosted = Car({-5, 0, 0});
    // Ten metres beside the first car in the same world. Both run through the same frames at full
    // throttle, so the boost accounts for the gap in speed.
    VehicleController& plain = Car({5, 0, 0});
    EXPECT_EQ(boosted.nitroAmount, boosted.nitroCapacity) << "full at creation";
    boosted.throttleInput = plain.throttleInput = 1;
    boosted.boostInput = 1;
    RunSeconds(2);
    EXPECT_TRUE(boosted.IsBoosting());
    EXPECT_NEAR(boosted.nitroAmount, 100 - 2 * boosted.nitroBurnPerSecond, 1);
    EXPECT_GT(boosted.SpeedKmh(), plain.SpeedKmh() + 15);

    // With the 2 seconds already burnt, a full reserve may last no longer than 4.1 seconds.
    ASSERT_GE(RunUntil([&] { return boosted.nitroAmount == 0; }, 2.1), 0);
    // The controller writes the input field back itself. The test never releases the boost, and
    // the refill measured next starts from zero because of this.
    EXPECT_EQ(boosted.boostInput, 0) << "an empty reserve lets go of the boost";
    RunSeconds(5);
    EXPECT_FALSE(boosted.IsBoosting());
    EXPECT_NEAR(boosted.nitroAmount, 5 * boosted.nitroRefillPerSecond, 1);
}

TEST_F(VehicleTest, UnusableTuningIsLoggedAndTheDefaultStandsIn) {
    // Opened before the car is built, since the complaints are logged while Car() brings it to
    // life.
    LogCapture log;
    VehicleController& car = Car({}, 0, [](VehicleController& v) {
        v.wheelRadiusMetres = -1;
        v.gearRatios.clear();
        // Points are rpm and torque, and rpm must rise from one to the next; 2000 after 3000
        // breaks that at index 1, counted from zero.
        v.torqueCurve = {{3000, 200}, {2000, 250}};
    });
    EXPECT_TRUE(
        log.Contains("VehicleController on 'Car': wheelRadiusMetres is -1 but must be above 0; using 0.34"));
    EXPECT_TRUE(log.Contains("gearRatios is unusable but needs at least one gear"));
    EXPECT_TRUE(log.Contains("torqueCurve is unusable but point 1 must lie at a higher rpm"));
    car.throttleInput = 1;
    RunSeconds(2);
    EXPECT_GT(car.SpeedKmh(), 20);
}

TEST_F(VehicleTest, ACarWithoutABodyIsLoggedAndStandsInert) {
    LogCapture log;
    // Built by hand because Car() would add a RigidBody. The calls below then run against a
    // controller whose Body() is null.
    VehicleController& car = engine.CreateObject("Shell").Add<VehicleController>();
    car.StartEngineAtOnce();
    car.throttleInput = 1;
    RunSeconds(1);
    EXPECT_TRUE(log.Contains("VehicleController on 'Shell': needs a RigidBody on its object"));
    EXPECT_EQ(car.Body(), nullptr);
    EXPECT_EQ(car.SpeedKmh(), 0);
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// Parked cars (their controllers off) may sleep, which spares their wheels' rays; switched back
// on, or bumped, they answer at once.
TEST_F(VehicleTest, AParkedCarSleepsAndDrivesAtOnceWhenItsControllerIsBackOn) {
    VehicleController& car = Car();
    RigidBody& body = *car.object().Get<RigidBody>();
    car.SetEnabled(false);
    // Sleep needs a stretch of rest, and the car has to lose what motion it has left first.
    RunSeconds(5);
    ASSERT_TRUE(body.IsSleeping()) << "a car at rest with its controller off";
    const Vec3 parkedAt = car.transform().Position();

    car.SetEnabled(true);
    // Only the controller is touched; the test never wakes the body itself.
    car.throttleInput = 1;
    RunSeconds(2);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(car.SpeedKmh(), 5);
    EXPECT_NEAR(car.transform().Position().y, parkedAt.y, 0.05f) << "it slept on its wheels and woke on them";
}

TEST_F(VehicleTest, ADrivenCarNeverSleepsEvenAtRest) {
    VehicleController& car = Car();
    // Twice the time in which the parked car above falls asleep; the difference is that this
    // controller stays enabled.
    RunSeconds(10);
    EXPECT_FALSE(car.object().Get<RigidBody>()->IsSleeping());
    car.throttleInput = 1;
    RunSeconds(2);
    EXPECT_GT(car.SpeedKmh(), 5);
}

}  // namespace
}  // namespace bw::test
