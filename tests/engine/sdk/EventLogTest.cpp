// Analytics files: one JSON line per event with its text escaped; a file that cannot be written
// is logged, not fatal; the SDK's readiness check reports from its own thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"

namespace bw::test {
namespace {

// Gives each test a fresh folder and engine. The services are fetched from that engine, so their
// settings do not carry over from one test to the next.
class EventLogTest : public ::testing::Test {
protected:
    EventLogTest() {
        char pattern[] = "/tmp/breakwater-analytics-XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~EventLogTest() override { std::filesystem::remove_all(folder); }

    // Parses each line on its own, so a raw line break inside an event would split it and make
    // `parse` throw, failing the test. A file that does not exist gives an empty list.
    std::vector<nlohmann::json> Lines(const char* relative) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder / relative);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path folder;
    Engine engine;
};

TEST_F(EventLogTest, BothServicesWriteOneEscapedLinePerEvent) {
    // Holds a quote, a backslash, a line break, a tab and a control character, none of which may
    // stand raw inside a JSON string.
    const std::string awkward = "say \"hi\"\\\n\tthen\x01 go";
    EngineAnalytics& service = EngineAnalytics::Of(engine);
    AnalyticsSdk& sdk = AnalyticsSdk::Of(engine);
    service.SetDataFolder(folder);
    sdk.SetDataFolder(folder);

    service.CustomEvent("lvl_comp_4");
    // The awkward text is used as name and as value, and the key has quotes too, so escaping is
    // checked in all three places.
    service.CustomEvent(awkward, {{"key \"q\"", awkward}});
    sdk.DefaultApp()->LogEvent("cr_lvl_start_3");

    const auto engineLines = Lines(EngineAnalytics::kFileName);
    // Two lines here and one in the other file show that the services sharing a folder do not
    // write into each other's file. The ASSERT guards the indexing below.
    ASSERT_EQ(engineLines.size(), 2u);
    EXPECT_EQ(engineLines[0]["name"], "lvl_comp_4");
    EXPECT_TRUE(engineLines[0]["parameters"].empty());
    // The time differs from run to run, so only its type is checked.
    EXPECT_TRUE(engineLines[0]["time"].is_number());
    EXPECT_EQ(engineLines[1]["name"], awkward);
    EXPECT_EQ(engineLines[1]["parameters"]["key \"q\""], awkward);

    const auto sdkLines = Lines(AnalyticsSdk::kFileName);
    ASSERT_EQ(sdkLines.size(), 1u);
    EXPECT_EQ(sdkLines[0]["name"], "cr_lvl_start_3");
}

TEST_F(EventLogTest, UnwritableFileIsLoggedOnceAndTheGameGoesOn) {
    // No folder or file can be created beneath a regular file, so every write below this path
    // fails, whatever rights the user has.
    std::ofstream(folder / "blocker") << "a file where the analytics folder should be";
    EngineAnalytics& service = EngineAnalytics::Of(engine);
    service.SetDataFolder(folder / "blocker");
    LogCapture log;
    service.CustomEvent("one");
    service.CustomEvent("two");
    // Two events fail but one message is expected: the first failure is logged and the next stays
    // quiet, so a busy game does not flood the log.
    EXPECT_EQ(log.Count("analytics: cannot write"), 1);
}

TEST_F(EventLogTest, ReadinessCheckReportsFromTheSdkThread) {
    AnalyticsSdk& sdk = AnalyticsSdk::Of(engine);
    for (bool available : {true, false}) {
        sdk.SetDependenciesAvailable(available);
        std::thread::id reportedOn;
        DependencyStatus status{};
        // Unlike the ad network's reports, this callback runs on the SDK's own thread, with no
        // frame needed to deliver it.
        sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            status = s;
            reportedOn = std::this_thread::get_id();
        });
        // The callback writes to locals of this loop pass, so the wait must come before they are
        // read and before they go out of scope.
        sdk.WaitUntilIdle();
        EXPECT_NE(reportedOn, std::this_thread::get_id());
        EXPECT_EQ(status, available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
    }
}

}  // namespace
}  // namespace bw::test
