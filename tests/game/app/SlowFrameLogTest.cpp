/*
 * Runs each row of frame times through a fresh Engine and SlowFrameLog and counts the "slow frame
 * " lines that come out. Each time goes first to RunFrame and then to AfterFrame, both in seconds,
 * so the log judges a frame that has just been run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/app/SlowFrameLog.h"

namespace bw::game {
namespace {

TEST(SlowFrameLog, NamesAHitchButNotAMachineThatIsSlowThroughout) {
    struct Case {
        const char* name;
        std::vector<double> milliseconds;
        int lines;
    };
    std::vector<double> steadyThenHitch(30, 16.0);
    steadyThenHitch.push_back(180);
    std::vector<double> slowThroughout(30, 70.0);
    std::vector<double> slowWithHitch = slowThroughout;
    slowWithHitch.push_back(200);
    const Case cases[] = {
        {"a hitch among quick frames", steadyThenHitch, 1},
        {"a frame just under the threshold", {16, 16, 16, 49}, 0},
        {"every frame slow", slowThroughout, 1},  // the first, before there is an average to compare
        {"a hitch among slow frames", slowWithHitch, 2},
    };
    for (const Case& c : cases) {
        // Engine, slow-frame log and capture are new for each row, so no running average or
        // captured line carries over into the next one.
        Engine engine;
        SlowFrameLog slowFrames;
        LogCapture log;
        for (double ms : c.milliseconds) {
            engine.RunFrame(ms / 1000);
            slowFrames.AfterFrame(engine, ms / 1000);
        }
        EXPECT_EQ(log.Count("slow frame "), c.lines) << c.name;
    }
}

}  // namespace
}  // namespace bw::game
