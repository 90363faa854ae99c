/*
 * Drives the shipped levels with a computer driver seated in a garage car, from the spawn point to
 * the end of each level's own route. Cases() pairs every level with up to three cars from plain
 * JSON. Each test then copies the level, copies the car, seats the driver and steps frames of
 * fixed length until the route is finished, the car falls, an obstacle is touched or time runs
 * out. After that it lets the car come to rest and checks where and how it stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

// The autoplay's drive of a level: the player's car, put where the gameplay scene puts the fourth
// car, driven by a computer driver along the level's own route to its end.
constexpr Vec3 kPlayerSpawn{7.5f, 10.6f, 0};
constexpr int kPlayersCarId = 3;
constexpr double kLimitSeconds = 120;
constexpr float kLowestHeight = 5;  // below this the car has fallen off (the reset volumes start here)
constexpr float kStoppedKmh = 2;
constexpr float kStopNearEndMetres = 8;
constexpr const char* kObstacleTouched = "collided with hurdels";

struct DriveCase {
    ShippedLevel level;
    int carId;
    std::string carName;
};

// Takes the speed straight from the template's JSON. An unreadable template, or one without a
// VehicleController or a maxSpeedKmh, counts as 0 and so ranks as the slowest car.
float MaxSpeedOf(const std::string& carTemplate) {
    const nlohmann::json document = ReadShipped(carTemplate);
    if (!document.is_object()) return 0;
    for (const auto& behaviour : document["object"].value("components", nlohmann::json::array()))
        if (behaviour.value("type", "") == "VehicleController")
            return behaviour["fields"].value("maxSpeedKmh", 0.0f);
    return 0;
}

// The player's car on every level, and the slowest and the fastest car of the garage as well.
std::vector<DriveCase> Cases() {
    const std::vector<std::string> cars = ListedTemplates(kCarList);
    // Index 3 needs at least four entries. A shorter list gives an empty table, which
    // LevelDriveCases reports as a failure.
    if (cars.size() <= size_t(kPlayersCarId)) return {};
    std::vector<int> ids{kPlayersCarId};
    auto bySpeed = [&](int a, int b) { return MaxSpeedOf(cars[size_t(a)]) < MaxSpeedOf(cars[size_t(b)]); };
    std::vector<int> all(cars.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    // An id already in the list is not added again, so no car gets two cases with the same test
    // name on one level. If car 3 is itself the slowest, only the fastest joins it and each level
    // gets two cases instead of three.
    for (int id : {*std::min_element(all.begin(), all.end(), bySpeed),
                   *std::max_element(all.begin(), all.end(), bySpeed)})
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);

    std::vector<DriveCase> cases;
    for (const ShippedLevel& level : AllShippedLevels())
        for (int id : ids) {
            // Keeps what stands between the last slash and the first dot after it: "cars/red.json"
            // becomes "red". With no slash, npos + 1 wraps to 0 and the whole string is kept.
            std::string name = cars[size_t(id)].substr(cars[size_t(id)].rfind('/') + 1);
            cases.push_back({level, id, name.substr(0, name.find('.'))});
        }
    return cases;
}

void PrintTo(const DriveCase& drive, std::ostream* out) {
    PrintTo(drive.level, out);
    *out << " with the " << drive.carName;
}

class LevelDrive : public ContentTest, public ::testing::WithParamInterface<DriveCase> {};

std::string Where(const Vec3& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

TEST_P(LevelDrive, TheComputerDriverTakesThePlayersCarAlongTheRouteToItsEnd) {
    const DriveCase& drive = GetParam();
    std::string error;
    SceneObject* level = Copy(drive.level.path, error);
    ASSERT_TRUE(level) << error;
    SceneObject* car = Copy(ListedTemplates(kCarList).at(size_t(drive.carId)), error, &kPlayerSpawn);
    ASSERT_TRUE(car) << error;
    AiWaypointPath* route = level->FindChild("Route")->Get<AiWaypointPath>();
    ASSERT_NE(route, nullptr);

    VehicleController& controller = *car->Get<VehicleController>();
    controller.SetEnabled(true);
    controller.StartEngineAtOnce();
    AiDriver& driver = AiDriver::SeatIn(controller, *route, false);

    // Opened after both copies are made, so only messages from the drive and the stop are searched
    // for the obstacle text.
    LogCapture log;
    double seconds = 0;
    // The time is summed from the frame length, so the limit is in simulated seconds and does not
    // depend on how fast the machine runs.
    while (!driver.IsFinished() && seconds < kLimitSeconds) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        seconds += Clock::kHeadlessFrameSeconds;
        const Vec3 at = car->transform().Position();
        ASSERT_GE(at.y, kLowestHeight)
            << "fell off at " << Where(at) << " after " << seconds << " s, heading for way-point "
            << driver.NextWaypoint() << " at " << controller.SpeedKmh() << " km/h";
        ASSERT_FALSE(log.Contains(kObstacleTouched))
            << "touched a parking obstacle at " << Where(at) << " after " << seconds
            << " s, heading for way-point " << driver.NextWaypoint();
    }
    ASSERT_TRUE(driver.IsFinished()) << "after " << kLimitSeconds << " s still heading for way-point "
                                     << driver.NextWaypoint() << ", at "
                                     << Where(car->transform().Position());

    // The driver is finished but the car may still be rolling, so it gets four more seconds before
    // its speed and place are judged.
    engine.RunFor(4);
    std::vector<Vec3> points;
    route->CollectPositions(points);
    const Vec3 at = car->transform().Position();
    EXPECT_LT(controller.SpeedKmh(), kStoppedKmh);
    // Both heights are set to 0, so only the distance on the ground counts and not how high the
    // way-point was placed above the road.
    EXPECT_LT(Distance(Vec3{at.x, 0, at.z}, Vec3{points.back().x, 0, points.back().z}), kStopNearEndMetres)
        << "stopped at " << Where(at);
    EXPECT_GT(at.y, kLowestHeight);
    EXPECT_GT(car->transform().Up().y, 0.9f) << "on its wheels";
    EXPECT_FALSE(log.Contains(kObstacleTouched))
        << "a parking obstacle was touched while stopping, at " << Where(at);
    RecordProperty("simulatedSeconds", std::to_string(seconds));
}

TEST(LevelDriveCases, AreFound) {
    ExpectCasesFound(Cases().size(), "level drives");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelDrive, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return LevelLabel(info.param.level) + "_" + info.param.carName;
});

}  // namespace
}  // namespace bw::game::test
