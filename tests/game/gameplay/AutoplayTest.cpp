// The autoplay's run of levels: what it drives, how it goes on from a completed level and how it
// reports a level it could not complete.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/vehicle/AiDriver.h"
#include "game/app/Autoplay.h"
#include "game/gameplay/LevelComplete.h"
#include "game/state/CashManager.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

class AutoplayRun : public GameplayFixture {
protected:
    Autoplay& StartAutoplay(int levels, bool levelsHaveRoutes) {
        if (levelsHaveRoutes)
            for (int i = 0; i < kLevelCount; ++i)
                assets.Write("templates/levels/" + std::to_string(i) + ".json",
                             R"({"object": {"name": "Level )" + std::to_string(i) + R"(",
                  "components": [{"type": "LevelScript"}],
                  "children": [{"name": "Route", "components": [{"type": "AiWaypointPath"}],
                                "children": [{"name": "A", "position": [32, 0, 10]}, {"name": "B", "position": [32, 0, 40]}]}]}})");
        Autoplay& autoplay = engine.CreateObject("Autoplay").Add<Autoplay>();
        autoplay.levelsToPlay = levels;
        GameData& saved = CreateDataManager().gameData;
        saved.SimpleStuntLvlNo(2);
        saved.SimpleStuntUnlockLvl(2);  // the frontier, so next moves on
        return autoplay;
    }
    /// The finish volume's call and the wait for the complete panel: 6 s, and on levels 2 and 8
    /// the rating popup first, whose close button comes up 2 s later.
    void FinishTheLevel() {
        Manager().FinishLevel();
        engine.RunFor(8.2);
    }
};

TEST_F(AutoplayRun, DrivesTheCurrentCarAlongTheRouteAndPressesNextUntilItsLevelsAreDone) {
    Autoplay& autoplay = StartAutoplay(2, true);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_NE(Manager().carControl->object().GetInChildren<AiDriver>(), nullptr)
        << "a driver sits in the current car";

    LogCapture log;
    FinishTheLevel();
    EXPECT_TRUE(log.Contains("autoplay: completed mode 0 level 2 after "));
    EXPECT_FALSE(autoplay.Finished());
    engine.RunFor(4.7);  // next is pressed after half a second, then the level loads behind the loading panel
    ASSERT_EQ(Manager().currentLevel, 3);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    FinishTheLevel();
    EXPECT_TRUE(autoplay.Finished());
    EXPECT_EQ(autoplay.ExitCode(), 0);
    EXPECT_TRUE(log.Contains("autoplay: all 2 levels completed"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(AutoplayRun, EndsOnlyOnceTheLevelCompletePanelHasCreditedTheCoins) {
    StartAutoplay(1, true);  // level 2: the rating popup comes before the panel
    ASSERT_TRUE(LoadGameplay());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    const int before = CashManager::CheckMPCoins();
    const int bonus = Manager().lvlCompletePanelObj->Get<LevelComplete>()->levelbouns;
    ASSERT_GT(bonus, 0);
    Manager().FinishLevel();
    // The runner stops at the end of the frame that asked to quit.
    for (int frame = 0; frame < 20 * 60 && !engine.QuitRequested(); ++frame)
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_TRUE(engine.QuitRequested());
    EXPECT_EQ(CashManager::CheckMPCoins(), before + bonus);
}

TEST_F(AutoplayRun, LetsGoOfTheWheelWhileTheSteeringAssistSteers) {
    StartAutoplay(1, true);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AiDriver& driver = *Manager().carControl->object().GetInChildren<AiDriver>();
    CarAutoSteeringAngle& assist = *Manager().autoSteering;
    assist.SetEnabled(true);  // as an assist volume switches it on
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_FALSE(driver.IsEnabled());
    assist.autoSteer = false;  // the end of its path, or an assist-off volume
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(driver.IsEnabled());
}

TEST_F(AutoplayRun, ALevelThatCannotBeDrivenEndsTheRunNamingIt) {
    Autoplay& autoplay = StartAutoplay(3, false);
    LogCapture log;
    ASSERT_TRUE(LoadGameplay(true));
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(autoplay.Finished());
    EXPECT_NE(autoplay.ExitCode(), 0);
    EXPECT_TRUE(log.Contains("autoplay: failed levels: mode 0 level 2"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(AutoplayRun, AFailedLevelEndsTheRunWithAnError) {
    Autoplay& autoplay = StartAutoplay(1, true);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    LogCapture log;
    Manager().CameraDrowningEffect(true);
    engine.RunFor(2.1);  // wasted after 1 s, failed after 2 s
    EXPECT_TRUE(autoplay.Finished());
    EXPECT_NE(autoplay.ExitCode(), 0);
    EXPECT_TRUE(log.Contains("autoplay: mode 0 level 2 not completed: the level failed"));
}

}  // namespace
}  // namespace bw::game::test
