/*
 * Drives the steering assist along way-point paths and checks what it passes to the car. Steer
 * builds a path relative to the car and enables the assist; DriveUnder then moves the car from
 * point to point, one frame each. The tests read the result from the assist's own state, the car's
 * inputs and the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/track/CarAutoSteeringAngle.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

class CarAutoSteeringAngleTest : public TrackTest {
protected:
    void SetUp() override {
        car = &Car("Player");
        assist = car->object().Get<CarAutoSteeringAngle>();
    }

    /// Hands the assist a path of way-points "P0", "P1"... at these offsets from the car (facing +Z)
    /// and switches it on, as an assist switch does.
    AiWaypointPath& Steer(const std::vector<Vec3>& offsets) {
        std::string points;
        // Builds the JSON children one by one, adding the car's position to each offset; the comma
        // goes before every entry but the first.
        for (size_t i = 0; i < offsets.size(); ++i)
            points += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) +
                      R"(", "position": )" + Json(car->transform().Position() + offsets[i]) + "}";
        AiWaypointPath& path =
            *Spawn(R"({"object": {"name": "Path", "components": [{"type": "AiWaypointPath"}],
            "children": [)" +
                   points + "]}}")
                 .Get<AiWaypointPath>();
        // The path is set before the assist is enabled, so its first frame already has a target.
        assist->pathWaypoints = &path;
        assist->SetEnabled(true);
        return path;
    }
    /// Puts the car under way-point `index` (at the car's own height) and runs a frame.
    void DriveUnder(const AiWaypointPath& path, int index) {
        Vec3 at = path.waypoints[index]->Position();
        // Keeping the car's height leaves raised way-points above it, so they are passed only if
        // height is ignored. The rotation is kept as well, so the car goes on facing the same way.
        at.y = car->transform().Position().y;
        car->Body()->SetPose(at, car->transform().Rotation());
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }

    VehicleController* car = nullptr;
    CarAutoSteeringAngle* assist = nullptr;
};

struct BearingCase {
    const char* name;
    Vec3 offset;
    float steer;
};

class SteeringValues : public CarAutoSteeringAngleTest, public ::testing::WithParamInterface<BearingCase> {};

// The steering value is the sideways share of the direction to the point. For "behindLeft" that is
// -2 / sqrt(2² + 20²), about -0.0995: the sign gives the side, and a point almost straight behind
// gives hardly any steering.
TEST_P(SteeringValues, TheSineOfTheBearingGoesToTheCar) {
    Steer({GetParam().offset});
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_NEAR(assist->newSteerAngle, GetParam().steer, 1e-4f);
    EXPECT_EQ(car->steerInput, assist->newSteerAngle);
}

INSTANTIATE_TEST_SUITE_P(Table, SteeringValues,
                         ::testing::Values(BearingCase{"ahead", {0, 0, 20}, 0},
                                           BearingCase{"right", {20, 0, 0}, 1},
                                           BearingCase{"behindLeft", {-2, 0, -20}, -0.0995037f}),
                         [](const auto& i) { return std::string{i.param.name}; });

TEST_F(CarAutoSteeringAngleTest, StartingPutsTheThrottleDownForGood) {
    // Set beforehand so that the assist has to clear it; the brake would otherwise be off anyway.
    car->alwaysBrake = true;
    Steer({{0, 0, 20}});
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(car->alwaysAccelerate);
    EXPECT_FALSE(car->alwaysBrake);
}

TEST_F(CarAutoSteeringAngleTest, EachFrameLogsTheWayPointAndItsDistanceOnTheLevelPlane) {
    Steer({{0, 8, 20}});
    LogCapture log;
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(log.ContainsExactly("fixed Update is being called"));
    // The point is 8 m up and 20 m ahead, so the full distance would be about 21.5; the logged 20
    // leaves the height out.
    EXPECT_TRUE(log.ContainsExactly("P0 20"));
}

TEST_F(CarAutoSteeringAngleTest, PassingAWayPointSkipsTheNextAndTheLastEndsTheAssist) {
    // Eight metres up: only the distance on the level plane counts.
    const AiWaypointPath& path = Steer({{0, 8, 20}, {0, 8, 40}, {0, 8, 60}, {0, 8, 80}, {0, 8, 100}});
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(assist->currentPoint, 0) << "20 m away is not passed";

    DriveUnder(path, 0);
    // Passing a point moves the index on by two, from 0 to 2 and then to 4. Passing 4, the last of
    // five, ends the run and puts the index back to 0.
    EXPECT_EQ(assist->currentPoint, 2);
    DriveUnder(path, 2);
    EXPECT_EQ(assist->currentPoint, 4);
    DriveUnder(path, 4);
    EXPECT_FALSE(assist->autoSteer);
    EXPECT_EQ(assist->currentPoint, 0);

    // A value the assist would not produce here, so any further steering would overwrite it
    // visibly.
    car->steerInput = 0.3f;
    DriveUnder(path, 0);
    EXPECT_EQ(car->steerInput, 0.3f) << "a stopped assist steers no more";
    EXPECT_EQ(assist->currentPoint, 0);
}

// Two on from point 0 is already past the end of a two-point path, so the second point is never
// steered for.
TEST_F(CarAutoSteeringAngleTest, OnATwoPointPathPassingTheFirstEndsTheAssist) {
    const AiWaypointPath& path = Steer({{4, 0, 0}, {0, 0, 40}});
    DriveUnder(path, 0);
    EXPECT_FALSE(assist->autoSteer);
    EXPECT_EQ(assist->currentPoint, 0);
}

TEST_F(CarAutoSteeringAngleTest, WithoutAPathTheAssistOnlyHoldsTheThrottle) {
    assist->SetEnabled(true);
    // With no path there is no target, and the car's own steering input must survive several
    // frames untouched.
    car->steerInput = 0.3f;
    engine.RunFrames(3);
    EXPECT_TRUE(car->alwaysAccelerate);
    EXPECT_EQ(car->steerInput, 0.3f);
}

}  // namespace
}  // namespace bw::game::test
