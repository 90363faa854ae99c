/*
 * Drives simulated cars along way-point paths and checks the driver's laps, stretch speeds, bend
 * planning, recovery, avoidance and steering noise. A test builds a route, puts a car with a
 * driver on it, then steps the engine. The condition passed to RunUntil does two jobs: it decides
 * when to stop, and it records extremes and changes that would be gone by the end of the run. A
 * negative result from RunUntil means that the time ran out, so tests that depend on reaching the
 * goal assert on it before they look at the car.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "tests/engine/vehicle/VehicleFixture.h"

namespace bw::test {
namespace {

class AiDriverTest : public VehicleTest {
protected:
    /// A path whose way-points are children of one object, as a level authors it.
    AiWaypointPath& Path(const std::vector<Vec3>& points) {
        SceneObject& route = engine.CreateObject("Route");
        // The route stays inactive while it is built, so it is activated only once its children
        // and the path component are all in place.
        route.SetActive(false);
        for (size_t i = 0; i < points.size(); ++i)
            engine.CreateObject("Waypoint" + std::to_string(i), &route).transform().SetPosition(points[i]);
        auto& path = route.Add<AiWaypointPath>();
        route.SetActive(true);
        return path;
    }

    /// A car at the start of `path`, facing along its first stretch, with a driver on it.
    AiDriver& DrivenCar(AiWaypointPath& path, bool loop) {
        std::vector<Vec3> points;
        path.CollectPositions(points);
        // The heading comes from the first two points, so a path needs at least two of them.
        const Vec3 heading = points[1] - points[0];
        // Yaw is measured from +Z towards +X, hence x before z: a stretch along +Z gives 0 degrees
        // and one along +X gives 90.
        const float yaw = std::atan2(heading.x, heading.z) * 180 / std::numbers::pi_v<float>;
        AiDriver* driver = nullptr;
        // The driver gets its path and loop flag inside the set-up callback. Car must have run
        // that callback by the time it returns, because the pointer is dereferenced right after.
        Car(points[0], yaw, [&](VehicleController& car) {
            driver = &car.object().Add<AiDriver>();
            driver->path = &path;
            driver->loop = loop;
        });
        return *driver;
    }
};

// A stadium: two 100 m straights joined by half circles of 30 m.
std::vector<Vec3> Stadium() {
    std::vector<Vec3> points;
    constexpr float kRadius = 30, kHalfStraight = 50;
    constexpr int kStraightPoints = 5;  // 20 m apart
    // The points run from z = -50 to 30. The corner at z = 50 is left to the arc, whose first
    // point (a = 0) lies exactly there, so no way-point is doubled.
    for (int i = 0; i < kStraightPoints; ++i) points.push_back({kRadius, 0, -kHalfStraight + 20 * float(i)});
    for (int i = 0; i < 6; ++i) {
        const float a = std::numbers::pi_v<float> * float(i) / 6;
        points.push_back({kRadius * std::cos(a), 0, kHalfStraight + kRadius * std::sin(a)});
    }
    for (int i = 0; i < kStraightPoints; ++i) points.push_back({-kRadius, 0, kHalfStraight - 20 * float(i)});
    // The second arc starts at 180 degrees, at (-30, 0, -50), and stops at 330. The loop closes
    // from there to the first point, which gives 5 + 6 + 5 + 6 = 22 way-points.
    for (int i = 0; i < 6; ++i) {
        const float a = std::numbers::pi_v<float> * (1 + float(i) / 6);
        points.push_back({kRadius * std::cos(a), 0, -kHalfStraight + kRadius * std::sin(a)});
    }
    return points;
}

TEST_F(AiDriverTest, DrivesAClosedLapThroughEveryWaypointInOrder) {
    const std::vector<Vec3> points = Stadium();
    AiDriver& driver = DrivenCar(Path(points), true);
    int laps = 0;
    driver.onLapCompleted.Attach([&] { ++laps; });
    std::vector<int> headedFor;
    const double seconds = RunUntil(
        [&] {
            // The way-point is recorded before the lap is checked, so the frame that completes the
            // lap still adds its entry. Repeats are dropped, and so is a negative index.
            const int next = driver.NextWaypoint();
            if (next >= 0 && (headedFor.empty() || headedFor.back() != next)) headedFor.push_back(next);
            return driver.LapsCompleted() == 1;
        },
        60);

    ASSERT_GE(seconds, 0) << "no lap within a minute";
    EXPECT_LT(seconds, 40);
    EXPECT_EQ(laps, 1);
    // With 22 points the list is 1, 2, ... 21, 0, 1. The car starts on point 0 and heads for 1,
    // and passing 0 again ends the lap and makes 1 the next one, hence the extra entry.
    ASSERT_EQ(headedFor.size(), points.size() + 1);
    for (size_t i = 0; i < headedFor.size(); ++i) EXPECT_EQ(headedFor[i], int((i + 1) % points.size()));
    const VehicleController& car = *driver.object().Get<VehicleController>();
    EXPECT_LT(Distance(car.transform().Position(), points[0]), 15) << "back at the start";
    EXPECT_GT(car.transform().Up().y, 0.95f) << "on its wheels";
}

TEST_F(AiDriverTest, HoldsAStretchSpeedAndStopsAtTheEndOfAnOpenPath) {
    const std::vector<Vec3> points{{0, 0, -300}, {0, 0, -200}, {0, 0, -100}, {40, 0, -60}, {40, 0, 0}};
    AiWaypointPath& path = Path(points);
    // Only the first stretch is given a speed; the list is shorter than the path.
    path.targetSpeedsKmh = {50};
    AiDriver& driver = DrivenCar(path, false);
    const VehicleController& car = *driver.object().Get<VehicleController>();
    int finished = 0;
    driver.onPathFinished.Attach([&] { ++finished; });
    float fastestOnFirstStretch = 0;
    RunUntil(
        [&] {
            // The car starts from rest, so its highest speed is what shows the limit: it must get
            // up to about 50 km/h and not go far beyond it.
            fastestOnFirstStretch = std::max(fastestOnFirstStretch, car.SpeedKmh());
            return driver.NextWaypoint() == 2;
        },
        30);
    EXPECT_NEAR(fastestOnFirstStretch, 50, 3);

    // Being finished is not enough, as the car may still be rolling; the wait also covers its
    // coming to a stop.
    ASSERT_GE(RunUntil([&] { return driver.IsFinished() && car.SpeedKmh() < 1; }, 40), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(Distance(car.transform().Position(), points.back()), 12);
    const Vec3 stopped = car.transform().Position();
    RunSeconds(2);
    EXPECT_LT(Distance(car.transform().Position(), stopped), 0.3f) << "held at the end";
}

TEST_F(AiDriverTest, PlansASlowerSpeedForASharperBend) {
    // The same 40 m approach into a 45-degree bend and into a hairpin.
    AiDriver& gentle = DrivenCar(Path({{0, 0, 0}, {0, 0, 40}, {30, 0, 70}}), false);
    // The second stretch turns back by 135 degrees, against 45 for the gentle path. The 100 m
    // offset in x keeps the two cars out of each other's way.
    AiDriver& hairpin = DrivenCar(Path({{100, 0, 0}, {100, 0, 40}, {110, 0, 30}}), false);
    // A few frames let both drivers work out a target speed while they are still at the start of
    // equal approaches.
    RunSeconds(0.1);
    EXPECT_LT(hairpin.TargetSpeedKmh(), gentle.TargetSpeedKmh());
}

TEST_F(AiDriverTest, ARacingDriverAgainstAWallBacksOffThenIsPutBackOnItsPath) {
    // The path runs straight through a wall: the car can only get stuck there.
    SceneObject& wall = engine.CreateObject("Wall");
    wall.transform().SetPosition({0, 1.5f, 30});
    // The wall covers x from -10 to 10 and z from 29.5 to 30.5, and stands from the ground to 3 m,
    // right across the stretch from z = 20 to 60.
    wall.Add<BoxCollider>().SetSizeMetres({20, 3, 1});
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 20}, {0, 0, 60}, {0, 0, 100}};
    AiDriver& racer = DrivenCar(Path(points), false);
    racer.recover = true;
    const VehicleController& car = *racer.object().Get<VehicleController>();

    bool backedOff = false;
    const double seconds = RunUntil(
        [&] {
            // Reversing lasts only a moment, so the flag latches. Full brake with a negative
            // forward speed is the sign of it, since the brake pedal also drives a standing car
            // backwards.
            backedOff = backedOff || (car.brakeInput > 0.9f && car.ForwardSpeedKmh() < -1);
            return racer.Resets() > 0;
        },
        20);
    ASSERT_GE(seconds, 0) << "never put back";
    EXPECT_TRUE(backedOff) << "it backs off before it gives up";
    EXPECT_LT(Distance(car.transform().Position(), points[0]), 3)
        << "put back on the path with a run-up: the way-point it passed is only 10 m from the wall";
    EXPECT_GT(Dot(car.transform().Forward(), Vec3{0, 0, 1}), 0.95f) << "facing along the path";
}

TEST_F(AiDriverTest, ADriverWatchingForCarsSteersRoundOneParkedAhead) {
    const std::vector<Vec3> points{{0, 0, 0}, {0, 0, 60}, {0, 0, 120}};
    const VehicleController& parked = Car({0, 0, 40});
    AiDriver& racer = DrivenCar(Path(points), false);
    racer.avoidCarsMetres = 20;
    const VehicleController& car = *racer.object().Get<VehicleController>();

    // Starts above any real distance so that the first sample replaces it. The distance is between
    // the two cars' positions, not their bodies.
    float nearest = 1e9f;
    const double seconds = RunUntil(
        [&] {
            nearest = std::min(nearest, Distance(car.transform().Position(), parked.transform().Position()));
            // At z = 60 the car is 20 m beyond the parked one, so the closest moment has been
            // sampled.
            return car.transform().Position().z > 60;
        },
        30);
    ASSERT_GE(seconds, 0) << "it never got past";
    EXPECT_GT(nearest, 2.2f) << "it passed beside the parked car, not through it";
    EXPECT_LT(Distance(parked.transform().Position(), {0, 0, 40}), 0.5f) << "the parked car was not pushed";
}

TEST_F(AiDriverTest, AClumsyHandWandersOffTheLineASteadyOneHolds) {
    // Two cars side by side on the same straight: one steady, one with a wandering wheel.
    AiDriver& steady = DrivenCar(Path({{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}}), false);
    AiDriver& clumsy = DrivenCar(Path({{50, 0, 0}, {50, 0, 100}, {50, 0, 200}, {50, 0, 300}}), false);
    clumsy.steeringNoise = 0.45f;
    clumsy.steeringNoiseSeed = 2;
    float steadyOff = 0, clumsyOff = 0;
    RunUntil(
        [&] {
            steadyOff = std::max(steadyOff, std::abs(steady.transform().Position().x));
            // Both paths run along Z, so the sideways error is the distance in x from the line,
            // which is x = 50 for this car.
            clumsyOff = std::max(clumsyOff, std::abs(clumsy.transform().Position().x - 50));
            // Heading for point 3 means that the steady car has passed z = 200, so the wander is
            // measured over about 200 m.
            return steady.NextWaypoint() == 3;
        },
        30);
    EXPECT_LT(steadyOff, 0.3f);
    EXPECT_GT(clumsyOff, 0.5f);
}

}  // namespace
}  // namespace bw::test
