/*
 * Checks how ChooseLevel picks a level, with the random draw handed in as a function so that a
 * test can decide or watch what is drawn. A table of cases feeds it one fixed draw and compares
 * the level and the drawn flag, another test reads the log, and a seeded run looks at range and
 * repeats over many calls, passing each result back in as the last drawn level.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Log.h"
#include "game/gameplay/LevelChoice.h"

namespace bw::game {
namespace {

struct ChoiceCase {
    const char* name;
    int levelCount, currentLevel, lastDrawn, drawGives;
    int level;
    bool drawn;
};

class LevelChoiceRule : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelChoiceRule, PicksTheLevel) {
    const ChoiceCase& c = GetParam();
    // These stay at -1 when the draw is not called, so the bounds are compared only for the cases
    // that expect one.
    int drawLow = -1, drawHigh = -1;
    const LevelChoice choice = ChooseLevel(c.levelCount, c.currentLevel, c.lastDrawn, [&](int low, int high) {
        drawLow = low;
        drawHigh = high;
        return c.drawGives;
    });
    EXPECT_EQ(choice.level, c.level);
    EXPECT_EQ(choice.drawn, c.drawn);
    if (c.drawn) {
        // Both bounds are inclusive: ten levels ask for 2 to 8, four levels for 2 to 2.
        EXPECT_EQ(drawLow, 2);
        EXPECT_EQ(drawHigh, c.levelCount - 2);
    }
}

// A draw of 5 after 5 becomes 6, while 8 after 8 would become 9, past the range, and wraps to 2.
// With four levels the wrap lands on 2 again, so a repeat is allowed there. With three the range
// would be 2 to 1, which is empty, so the last level, 2, is taken without a draw.
INSTANTIATE_TEST_SUITE_P(Table, LevelChoiceRule,
                         ::testing::Values(ChoiceCase{"InsideTheList", 10, 3, -1, 0, 3, false},
                                           ChoiceCase{"TheLastLevel", 10, 9, -1, 0, 9, false},
                                           ChoiceCase{"PastTheEndDraws", 10, 12, -1, 5, 5, true},
                                           ChoiceCase{"TheSameDrawMovesOn", 10, 12, 5, 5, 6, true},
                                           ChoiceCase{"MovingOnPastTheRangeWrapsToTwo", 10, 12, 8, 8, 2,
                                                      true},
                                           ChoiceCase{"FourLevelsDrawOnlyTwo", 4, 4, 2, 2, 2, true},
                                           ChoiceCase{"ThreeLevelsReplayTheLast", 3, 3, -1, 0, 2, false},
                                           ChoiceCase{"OneLevelReplaysIt", 1, 7, -1, 0, 0, false}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(LevelChoice, InsideTheListItSaysSo) {
    LogCapture log;
    ChooseLevel(10, 3, -1, [](int, int) { return 0; });
    // The message is matched letter for letter, spelling included.
    EXPECT_TRUE(log.Contains("level is less than array legth"));
}

TEST(LevelChoice, SeededDrawsStayInRangeAndNeverRepeatTheLastOne) {
    std::mt19937 rng(20261223);
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    // No draw can equal -1, so the first pass has no level to avoid.
    int last = -1;
    bool seen[10] = {};
    for (int i = 0; i < 500; ++i) {
        const LevelChoice choice = ChooseLevel(10, 40, last, draw);
        ASSERT_GE(choice.level, 2);
        ASSERT_LE(choice.level, 8);
        ASSERT_NE(choice.level, last);
        seen[choice.level] = true;
        last = choice.level;
    }
    for (int level = 2; level <= 8; ++level) EXPECT_TRUE(seen[level]) << level;
}

}  // namespace
}  // namespace bw::game
