/*
 * Feeds lists of frame times to FrameTimes and compares its one-line summary as exact text, from
 * no frames to a hundred with rare hitches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/app/FrameTimes.h"

namespace bw::game {
namespace {

TEST(FrameTimes, SumsUpTheMedianAndTheNearestRankP99InMilliseconds) {
    struct Case {
        std::vector<double> milliseconds;
        const char* summary;
    };
    std::vector<double> hundredWithOneHitch(99, 15.0);
    hundredWithOneHitch.push_back(300);  // the 100th of 100 frames lies above the 99th percentile
    std::vector<double> hundredWithTwoHitches(98, 15.0);
    hundredWithTwoHitches.insert(hundredWithTwoHitches.end(), {250, 300});
    // The p99 rank is 0.99 times the count, rounded up: the 99th of 100, so two hitches give 250,
    // and the 4th of 4, so 20. An even count averages the middle pair: (12 + 14) / 2 = 13.
    const Case cases[] = {
        {{}, "frames 0"},
        {{16.0}, "frames 1, median 16.0 ms, p99 16.0 ms"},
        {{20, 10, 14, 12}, "frames 4, median 13.0 ms, p99 20.0 ms"},
        {hundredWithOneHitch, "frames 100, median 15.0 ms, p99 15.0 ms"},
        {hundredWithTwoHitches, "frames 100, median 15.0 ms, p99 250.0 ms"},
    };
    for (const Case& c : cases) {
        FrameTimes times;
        // Add takes seconds, while the table is in milliseconds.
        for (double ms : c.milliseconds) times.Add(ms / 1000);
        EXPECT_EQ(times.Summary(), c.summary);
    }
}

}  // namespace
}  // namespace bw::game
