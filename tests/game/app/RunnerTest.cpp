/*
 * Runs the game in this process without a window and judges each run by its exit code, its
 * captured log and the files it leaves behind. The fixture supplies a fresh data folder and a
 * headless command line, which a test completes before it builds a Runner. Some tests write a tiny
 * scene of their own; others start the real scenes and so need the assets folder. Saved values are
 * read by opening the store again after the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/app/Runner.h"
#include "tests/support/CheckoutAssets.h"

namespace bw::game {
namespace {

// Each run gets its own data folder, so tests never touch the player's saved state.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest() {
        // mkdtemp fills in the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/breakwater-data-XXXXXX";
        dataDir = mkdtemp(pattern);
        commandLine.headless = true;
        commandLine.dataDir = dataDir.string();
    }
    ~RunnerTest() override { std::filesystem::remove_all(dataDir); }

    std::filesystem::path dataDir;
    CommandLine commandLine;
    LogCapture log;
};

TEST_F(RunnerTest, RunsASceneDocumentHeadlessForTheFramesAsked) {
    std::filesystem::path scene = dataDir / "scene.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // runner reads it.
    std::ofstream(scene) << R"({"objects": [{"name": "Empty"}]})";
    commandLine.sceneFile = scene.string();
    commandLine.frames = 120;
    EXPECT_EQ(Runner(commandLine).Run(), 0);
    EXPECT_TRUE(log.Contains("stopped after 120 frames"));
}

TEST_F(RunnerTest, BenchFramesDrawsThatManyFramesAndPrintsTheirTimes) {
    std::filesystem::path scene = dataDir / "scene.json";
    std::ofstream(scene) << R"({"objects": [{"name": "Empty"}]})";
    commandLine.sceneFile = scene.string();
    commandLine.benchFrames = 30;
    // The timing line goes to standard output and not to the log, so it has to be captured
    // separately.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Runner(commandLine).Run(), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.Contains("stopped after 31 frames")) << "the scene's first frame, then the 30 timed";
    // A match at position 0 means that the output begins with this text.
    EXPECT_EQ(printed.rfind("frames 30, median ", 0), 0u) << printed;
    EXPECT_NE(printed.find(" ms, p99 "), std::string::npos) << printed;
}

TEST_F(RunnerTest, WithoutAnAssetsFolderItStopsNamingThePlacesItLookedIn) {
    // Copied into a string because setenv may invalidate the pointer that getenv returned. An
    // empty copy stands for "was not set".
    const std::string saved = std::getenv("BREAKWATER_ASSETS") ? std::getenv("BREAKWATER_ASSETS") : "";
    setenv("BREAKWATER_ASSETS", dataDir.c_str(), 1);  // a folder without scenes/
    EXPECT_NE(Runner(commandLine).Run(), 0);
    EXPECT_TRUE(log.Contains("no assets folder with scenes/ found; looked in: " + dataDir.string()));
    // The environment belongs to the whole process, so later tests would otherwise look for their
    // assets in this folder.
    saved.empty() ? unsetenv("BREAKWATER_ASSETS") : setenv("BREAKWATER_ASSETS", saved.c_str(), 1);
}

TEST_F(RunnerTest, StopsAfterSimulatedSecondsAndKeepsItsStoreInTheDataFolder) {
    commandLine.seconds = 2.0;
    EXPECT_EQ(Runner(commandLine).Run(), 0);
    EXPECT_TRUE(log.Contains("stopped after 121 frames")) << "one start frame, then 2 s of 1/60 s frames";
    EXPECT_TRUE(std::filesystem::exists(dataDir / "save.db"));
}

// Each mode keeps its level under its own key: mode 1 with level 5 must write 5 to "surlvlno" and
// must not create "camplvlvno".
TEST_F(RunnerTest, StoresTheStartingModeAndItsLevelBeforeTheFirstScene) {
    commandLine.frames = 1;
    commandLine.mode = 1;
    commandLine.level = 5;
    // The runner is a temporary and is gone after this statement, before the test opens the same
    // database.
    ASSERT_EQ(Runner(commandLine).Run(), 0);
    auto store = SqliteStore::Open(dataDir / "save.db");
    EXPECT_EQ(store->GetInt("gameMode"), 1);
    EXPECT_EQ(store->GetInt("surlvlno"), 5) << "the GT stunt mode's level number";
    EXPECT_FALSE(store->HasKey("camplvlvno")) << "other modes keep theirs";
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(RunnerTest, StartsTheGameplaySceneOnTheStoredLevelWithTheLaunchsLongLivedObjects) {
    commandLine.sceneIndex = 2;
    commandLine.mode = 0;
    commandLine.level = 3;
    commandLine.seconds = 10.0;
    ASSERT_EQ(Runner(commandLine).Run(), 0);
    EXPECT_TRUE(log.Contains("Data loaded")) << "scene 0 made the saved state first";
    EXPECT_TRUE(log.Contains("level is less than array legth"));
    // The closing quote is part of the search, so an event such as lvl_start_30 would not match.
    EXPECT_NE(ReadFile(dataDir / "analytics/engine.jsonl").find("\"lvl_start_3\""), std::string::npos);
}

// Those libraries (and the display, sound-server and TLS libraries they pull in) were a third of a
// headless run's start-up; they are opened only when a window, the speakers or an HTTP exchange needs them.
TEST_F(RunnerTest, AHeadlessRunLoadsNeitherTheWindowNorTheSpeakersNorTheHttpLibrary) {
    commandLine.sceneIndex = 2;
    commandLine.frames = 2;
    ASSERT_EQ(Runner(commandLine).Run(), 0);
    // Linux lists here every file mapped into this process. That covers the whole test process, so
    // a library loaded by an earlier test in the same process would fail this one too.
    const std::string maps = ReadFile("/proc/self/maps");
    for (const char* library : {"libSDL2", "libopenal", "libcurl"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
}

TEST_F(RunnerTest, PastTheModesLastLevelADrawnLevelIsPlayedAndStored) {
    const auto levels =
        nlohmann::json::parse(ReadFile(bw::test::CheckoutAssets() / "levels/simple-stunt.json"));
    // Read from the level file so that the allowed range follows it when levels are added or
    // removed. Level 40 has to stay above this count for the test to mean anything.
    const int count = int(levels["levels"].size());
    commandLine.sceneIndex = 2;
    commandLine.mode = 0;
    commandLine.level = 40;
    commandLine.frames = 5;
    commandLine.skipIntroAndDrivers = true;  // the level is drawn when it is made, after the intro
    ASSERT_EQ(Runner(commandLine).Run(), 0);
    // The fallback of -1 makes a missing key fail the lower bound. With ten levels, for example,
    // the drawn one would have to lie between 2 and 8.
    const int drawn = SqliteStore::Open(dataDir / "save.db")->GetInt("lastFaildLvlRand", -1);
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, count - 2);
}

// A scene that cannot be read must end the run with a non-zero code and a logged reason.
TEST_F(RunnerTest, FailsClearlyWhenTheFirstSceneDoesNotLoad) {
    commandLine.sceneFile = "/nonexistent/scene.json";
    EXPECT_NE(Runner(commandLine).Run(), 0);
    EXPECT_TRUE(log.Contains("could not start"));
}

}  // namespace
}  // namespace bw::game
