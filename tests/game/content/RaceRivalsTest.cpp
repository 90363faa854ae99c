// Every race level's computer cars, started together as the countdown starts them, reach the
// finish on their own: no rival gets stuck for good, falls off for good or stops short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/VehicleController.h"
#include "game/race/MPLevel.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

constexpr double kLimitSeconds = 150;
constexpr const char* kRaceList = "levels/race.json";

// Compares the list's file name as text, so kRaceList must stay equal to the race entry in
// kLevelLists; otherwise no level matches and RaceRivalsCases fails.
std::vector<ShippedLevel> RaceLevels() {
    std::vector<ShippedLevel> races;
    for (const ShippedLevel& level : AllShippedLevels())
        if (level.list == kRaceList) races.push_back(level);
    return races;
}

class RaceRivals : public ContentTest, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(RaceRivals, EveryComputerCarReachesTheFinish) {
    std::string error;
    SceneObject* level = Copy(GetParam().path, error);
    ASSERT_TRUE(level) << error;
    MPLevel* race = level->Get<MPLevel>();
    ASSERT_NE(race, nullptr) << "a race level carries MPLevel";
    engine.RunFrame(Clock::kHeadlessFrameSeconds);  // the level's first frame makes the rivals
    // The index in this list is also used for aiControllers and aiSkill below, so the three must
    // keep the same order.
    const std::vector<AiDriver*> drivers = race->AiDrivers();
    ASSERT_GE(drivers.size(), 3u);
    ASSERT_LE(drivers.size(), 5u);
    for (const AiDriver* driver : drivers) ASSERT_NE(driver, nullptr);
    engine.RunFor(1);
    // The event belongs to the class and not to this level, and raising it stands in for the
    // countdown.
    MPLevel::onRaceStart.Raise();

    // Either sign is enough: a rival switched off at the finish may never reach its driver's last
    // way-point, and waiting for that alone would run to the time limit.
    auto finished = [&](size_t i) {
        const VehicleController& car = *race->aiControllers[i];
        return !car.IsEnabled() || drivers[i]->IsFinished();  // the finish volume switches a rival off
    };
    double seconds = 0;
    auto allFinished = [&] {
        for (size_t i = 0; i < drivers.size(); ++i)
            if (!finished(i)) return false;
        return true;
    };
    while (!allFinished() && seconds < kLimitSeconds) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        seconds += Clock::kHeadlessFrameSeconds;
    }
    // These checks do not stop the test, so one run names every rival that failed and not just the
    // first.
    for (size_t i = 0; i < drivers.size(); ++i) {
        EXPECT_TRUE(finished(i)) << "rival " << i << " (skill " << race->aiSkill.at(i)
                                 << ") still heading for way-point " << drivers[i]->NextWaypoint()
                                 << " after " << kLimitSeconds << " s";
        // A rival may be put back up to three times and still pass; the fourth fails it even if it
        // finishes.
        EXPECT_LE(drivers[i]->Resets(), 3) << "rival " << i << " was put back on its path too often";
    }
    // The loop ends with the last car in, so this is the slowest rival's time, or about the limit
    // when one never arrived.
    RecordProperty("simulatedSeconds", std::to_string(seconds));
}

TEST(RaceRivalsCases, AreFound) {
    ExpectCasesFound(RaceLevels().size(), "race levels");
}

INSTANTIATE_TEST_SUITE_P(EveryRaceLevel, RaceRivals, ::testing::ValuesIn(RaceLevels()),
                         [](const auto& info) { return LevelLabel(info.param); });

}  // namespace
}  // namespace bw::game::test
