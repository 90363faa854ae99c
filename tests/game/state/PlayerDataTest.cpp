// The player record's own operations: injections and experience, each stored at once.
#include <gtest/gtest.h>

#include "StateFixture.h"

namespace bw::game::test {
namespace {

using PlayerDataTest = StateFixture;

TEST_F(PlayerDataTest, InjectionsAreCountedAndStored) {
    PlayerData& player = CreateDataManager().playerData;
    player.AddInjection(3);
    // The fallback of -99 is no count this test can produce, so a missing entry fails instead of
    // passing by chance.
    EXPECT_EQ(store().GetInt("AMOinjectionAmo", -99), 3);
    player.UseInjection();
    EXPECT_EQ(player.InjectionAmo(), 2);
    EXPECT_EQ(store().GetInt("AMOinjectionAmo", -99), 2);
}

// Starting values, the experience added, and the expected state. `levelledUp` is the expected
// return value of AddPlayerXP.
struct XPCase {
    const char* name;
    int currentXP, maximumXP, level, added;
    bool levelledUp;
    int currentAfter, maximumAfter, levelAfter;
};

class AddPlayerXPTest : public StateFixture, public ::testing::WithParamInterface<XPCase> {};

TEST_P(AddPlayerXPTest, AddsToCurrentAndCarriesTheRestIntoTheNextLevel) {
    const XPCase& c = GetParam();
    PlayerData& player = CreateDataManager().playerData;
    // The setters put the record into the starting state of the row whatever its defaults are.
    player.PlayerCurrentXP(c.currentXP);
    player.PlayerMaximumXP(c.maximumXP);
    player.PlayerLevel(c.level);

    EXPECT_EQ(player.AddPlayerXP(c.added), c.levelledUp);
    EXPECT_EQ(player.PlayerCurrentXP(), c.currentAfter);
    EXPECT_EQ(player.PlayerMaximumXP(), c.maximumAfter);
    EXPECT_EQ(player.PlayerLevel(), c.levelAfter);
    EXPECT_EQ(store().GetInt("playerCurrentXP", -1), c.currentAfter);
    EXPECT_EQ(store().GetInt("playerMaximumXP", -1), c.maximumAfter);
    EXPECT_EQ(store().GetInt("playerLevel", -1), c.levelAfter);
}

// Reaching the maximum exactly is enough for a new level: 4900 + 100 leaves 0 at level 1. In
// "carriesOver" 4900 + 300 is 5200, the old maximum of 5000 comes off, and 200 remain at level 3.
// Both new maxima are 60 times the new level, 60 and 180, while "below" keeps its 5000.
INSTANTIATE_TEST_SUITE_P(Table, AddPlayerXPTest,
                         ::testing::Values(XPCase{"below", 100, 5000, 0, 250, false, 350, 5000, 0},
                                           XPCase{"exactlyFull", 4900, 5000, 0, 100, true, 0, 60, 1},
                                           XPCase{"carriesOver", 4900, 5000, 2, 300, true, 200, 180, 3}),
                         [](const auto& i) { return std::string{i.param.name}; });

}  // namespace
}  // namespace bw::game::test
