#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/app/Runner.h"

namespace bw::game {
namespace {

TEST(Runner, RunsASceneDocumentHeadlessForTheFramesAsked) {
    auto file = std::filesystem::temp_directory_path() / "breakwater-runner-scene.json";
    std::ofstream(file) << R"({"objects": [{"name": "Empty"}]})";
    CommandLine cl;
    cl.headless = true;
    cl.sceneFile = file.string();
    cl.frames = 120;
    LogCapture log;
    EXPECT_EQ(Runner(cl).Run(), 0);
    EXPECT_TRUE(log.Contains("stopped after 120 frames"));
    std::filesystem::remove(file);
}

TEST(Runner, StopsAfterSimulatedSeconds) {
    CommandLine cl;
    cl.headless = true;
    cl.seconds = 2.0;
    LogCapture log;
    EXPECT_EQ(Runner(cl).Run(), 0);
    EXPECT_TRUE(log.Contains("stopped after 121 frames")) << "one start frame, then 2 s of 1/60 s frames";
}

TEST(Runner, FailsClearlyWhenTheFirstSceneDoesNotLoad) {
    CommandLine cl;
    cl.headless = true;
    cl.sceneFile = "/nonexistent/scene.json";
    LogCapture log;
    Log::SetEchoToStderr(false);
    EXPECT_NE(Runner(cl).Run(), 0);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("could not start"));
}

}  // namespace
}  // namespace bw::game
