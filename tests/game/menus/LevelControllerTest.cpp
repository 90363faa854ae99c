// The level selection of the shipped menu scene: its grids, locks and "Current" mark, and what a tap
// on a level stores and opens.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetStore.h"
#include "game/gameplay/LevelsContainer.h"
#include "game/menus/LevelController.h"
#include "game/state/ModeProgress.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

// Opens the menu scene headless with chosen progress, then checks what the level grids show and
// what a tap on a tile writes to the game data. Most cases go through OpenLevels, which launches,
// writes the mode and its unlocked level and only then reloads the menu, so that the screen is
// built from those values. Tile turns a mode and a zero-based level into the path that the
// fixture's Tap, Shown and TextOf take.
constexpr const char* kGrids[] = {"SimpleStuntsLevels", "GtStuntsLevels", "RaceLevels", "ParkingLevels"};

class LevelControllerTest : public MenuScenes {
protected:
    // The level selection of `mode` with `unlocked` as its unlocked level, opened as after a level.
    void OpenLevels(GameMode mode, int unlocked) {
        // NoFill keeps an interstitial from coming between a tap and its result; a test that wants
        // an ad switches the fill mode afterwards.
        Launch(AdFillMode::NoFill);
        Game().GameMode(mode);
        ModeProgress::Of(mode).SetUnlocked(Game(), unlocked);
        MenuManager::showLevelScreen = true;
        ReloadMenu();
        ASSERT_TRUE(Shown(kLevels));
    }
    // Levels count from 0 but tiles from 1, with two digits: level 4 becomes Level05 and level 9
    // Level10. The mode's number indexes kGrids, so that array must keep the order of GameMode.
    std::string Tile(GameMode mode, int level) const {
        char name[16];
        std::snprintf(name, sizeof name, "Level%02d", level + 1);
        return std::string(kLevels) + "/" + kGrids[int(mode)] + "/" + name;
    }
    LevelController& Controller() { return *At(kLevels).Get<LevelController>(); }
};

TEST_F(LevelControllerTest, EveryModeHasOneButtonPerLevelOfTheListTheGameplaySceneReads) {
    Launch(AdFillMode::NoFill);
    const char* lists[] = {"levels/simple-stunt.json", "levels/gt-stunt.json", "levels/race.json",
                           "levels/parking.json"};
    for (int mode = 0; mode < 4; ++mode) {
        auto list = engine.assets().Load<LevelsContainer>(lists[mode]);
        ASSERT_TRUE(list) << lists[mode];
        EXPECT_EQ(int(Controller().Grid(GameMode(mode))->size()), list->Count()) << lists[mode];
    }
}

TEST_F(LevelControllerTest, ANewPlayerHasOnlyLevel01AndATapOnALockedLevelStoresNothing) {
    OpenLevels(GameMode::SimpleStuntMode, 0);
    EXPECT_EQ(TextOf(Tile(GameMode::SimpleStuntMode, 0) + "/Number"), "01");
    EXPECT_EQ(TextOf(Tile(GameMode::SimpleStuntMode, 0) + "/Status"), "Current");
    EXPECT_FALSE(Shown(Tile(GameMode::SimpleStuntMode, 0) + "/Lock"));
    for (int level = 1; level < 10; ++level)
        EXPECT_TRUE(Shown(Tile(GameMode::SimpleStuntMode, level) + "/Lock"));
    EXPECT_EQ(TextOf(Tile(GameMode::SimpleStuntMode, 9) + "/Number"), "10");
    // 7 is a marker: the tile tapped next is level 1, so a tap that got through would overwrite it
    // with 1.
    Game().SimpleStuntLvlNo(7);
    Tap(Tile(GameMode::SimpleStuntMode, 1));
    EXPECT_EQ(Game().SimpleStuntLvlNo(), 7);
    EXPECT_TRUE(Shown(kLevels));
}

TEST_F(LevelControllerTest, AnUnlockedLevelIsStoredForItsModeAndOpensTheLoadingPanel) {
    for (GameMode mode :
         {GameMode::SimpleStuntMode, GameMode::GTStuntMode, GameMode::multiplayer, GameMode::Parking}) {
        SCOPED_TRACE(int(mode));
        OpenLevels(mode, 4);
        // With 4 unlocked, index 5 (Level06) is the first locked tile and index 4 (Level05) the
        // last open one. The locked one goes first because the open one moves on to the loading
        // panel.
        Tap(Tile(mode, 5));
        EXPECT_TRUE(Shown(kLevels)) << "06 is locked";
        Tap(Tile(mode, 4));
        EXPECT_EQ(ModeProgress::Of(mode).Level(Game()), 4);
        EXPECT_EQ(ModeProgress::Of(mode).Unlocked(Game()), 4);
        EXPECT_TRUE(Shown("MenuCanvas/Loading"));
    }
}

TEST_F(LevelControllerTest, AnUnlockedLevelBeyondTheGridShowsNoCurrentMarkAndNoLocks) {
    // 25 is above every index checked here, so no tile is locked and none equals the unlocked
    // level, which is what earns the mark.
    OpenLevels(GameMode::GTStuntMode, 25);
    for (int level = 0; level < 10; ++level) {
        EXPECT_FALSE(Shown(Tile(GameMode::GTStuntMode, level) + "/Lock"));
        EXPECT_EQ(TextOf(Tile(GameMode::GTStuntMode, level) + "/Status"), "");
    }
}

TEST_F(LevelControllerTest, AReadyInterstitialComesBetweenTheLevelAndTheLoadingPanel) {
    OpenLevels(GameMode::SimpleStuntMode, 2);
    Network().SetFillMode(AdFillMode::Fill);
    LoadAds();
    // The counter has to be above 1 for an interstitial; the tap then sets it back to 0.
    AdsController::activityCounter = 2;
    Tap(Tile(GameMode::SimpleStuntMode, 2));
    EXPECT_TRUE(Shown("MenuCanvas/AdCover"));
    EXPECT_EQ(AdsController::activityCounter, 0);
    engine.RunFor(LevelController::kInterstitialDelaySeconds);
    Network().WaitUntilIdle();
    engine.RunFrames(2);
    EXPECT_FALSE(Shown("MenuCanvas/Loading"));
    ASSERT_TRUE(WatchAndCloseAd());
    EXPECT_TRUE(Shown("MenuCanvas/Loading"));
    EXPECT_FALSE(Shown("MenuCanvas/AdCover"));
    EXPECT_EQ(Game().SimpleStuntLvlNo(), 2);
}

TEST_F(LevelControllerTest, TheDevelopmentOverrideIsOffInTheShippedSceneAndOpensEveryModeWhenAsked) {
    OpenLevels(GameMode::Parking, 0);
    EXPECT_EQ(Game().ParkingUnlockLvl(), 0);
    LevelController::testlevels = true;
    MenuManager::showLevelScreen = true;
    ReloadMenu();
    // An unlocked level of 5 opens indexes 0 to 5, hence no lock on the tile at index 5 below.
    EXPECT_EQ(Game().ParkingUnlockLvl(), 5);
    EXPECT_EQ(Game().GtModeUnlockedVideoAdCount(), 3);
    EXPECT_FALSE(Shown(Tile(GameMode::Parking, 5) + "/Lock"));
}

}  // namespace
}  // namespace bw::game::test
