// A player's whole road through the shipped scenes, tapping at the buttons' screen positions:
// splash, main menu, mode selection, level selection, level 01, loading, the level (driven by the
// autoplay), the level-complete panel, home, and the level selection again with level 02 current.
// Once for each way the ad network answers; full-screen ads that come up are watched and closed.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/app/Autoplay.h"
#include "game/app/BuildList.h"
#include "game/gameplay/GameManager.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

class MenusEndToEnd : public MenuScenes, public ::testing::WithParamInterface<AdFillMode> {};

TEST_P(MenusEndToEnd, FromTheSplashThroughLevel01BackToTheLevelSelection) {
    Launch(GetParam());
    ASSERT_TRUE(Shown("MenuCanvas/MainMenu"));
    TapThroughAds("MenuCanvas/MainMenu/Play");
    ASSERT_TRUE(Shown("MenuCanvas/ModeSelection"));
    TapThroughAds("MenuCanvas/ModeSelection/SimpleStuntsCard");
    ASSERT_TRUE(Shown("MenuCanvas/LevelSelection/SimpleStuntsLevels"));
    EXPECT_EQ(TextOf("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level01/Status"), "Current");

    Autoplay& autoplay = engine.CreateObject("Autoplay").Add<Autoplay>();
    autoplay.levelsToPlay = 1;
    autoplay.hands = &script;  // it taps through the intro, the drivers and the boarding as a player
    TapThroughAds("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level01");
    ASSERT_TRUE(Shown("MenuCanvas/Loading"));
    Run(2.1);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayScene);
    EXPECT_EQ(GameManager::instance->gameMode, GameMode::SimpleStuntMode);
    EXPECT_EQ(GameManager::instance->currentLevel, 0);

    // The autoplay drives and closes the level's ads; the player waits for the panel.
    for (int second = 0; second < 150 && !Shown("GameplayCanvas/LevelCompletePanel"); ++second) Run(1);
    ASSERT_TRUE(Shown("GameplayCanvas/LevelCompletePanel")) << "the level was not completed";
    // The autoplay asks the run to stop once the panel has credited the level; frames go on one by one.
    Run(Autoplay::kReadPanelSeconds + 0.1);
    ASSERT_TRUE(engine.QuitRequested());
    WatchAndCloseAd();  // the level's end may show an interstitial over the panel
    Run(3);             // the panel's entrance
    Tap("GameplayCanvas/LevelCompletePanel/Home");
    Run(GameManager::kSceneLoadWaitSeconds + 0.1);

    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);
    EXPECT_TRUE(Shown("MenuCanvas/LevelSelection/SimpleStuntsLevels")) << "home opens the mode just played";
    EXPECT_EQ(TextOf("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level02/Status"), "Current");
    EXPECT_FALSE(Shown("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level02/Lock"));
    EXPECT_TRUE(Shown("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level03/Lock"));
    EXPECT_FALSE(Shown("MenuCanvas/AdCover"));
}

// Named as the command line's --ads names them.
std::string AdsOption(const ::testing::TestParamInfo<AdFillMode>& info) {
    switch (info.param) {
        case AdFillMode::Fill:
            return "fill";
        case AdFillMode::NoFill:
            return "nofill";
        case AdFillMode::FailToShow:
            return "fail";
    }
    return "unknown";
}

INSTANTIATE_TEST_SUITE_P(Ads, MenusEndToEnd,
                         ::testing::Values(AdFillMode::Fill, AdFillMode::NoFill, AdFillMode::FailToShow),
                         AdsOption);

}  // namespace
}  // namespace bw::game::test
