// How a level ends and what comes after: unlocking, the next level, restart, the panels, the pause
// and the interstitials they ask for.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/gameplay/LevelComplete.h"
#include "game/gameplay/LevelFailedPanel.h"
#include "game/state/CashManager.h"
#include "game/state/ModeProgress.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

// Tests set up progress through StartLevel, act on the manager, then let engine time pass until
// the timed panels appear. The DataManager outlives scene loads, so `data` can still be read after
// the next level or a restart has loaded the scene again. It is null until StartLevel runs.
class LevelOutcome : public GameplayFixture {
protected:
    // Mode, level and frontier are written before the load because the level copy is spawned
    // during it. A failed load ends only this helper, not the test that called it.
    void StartLevel(GameMode mode, int level, int unlocked) {
        data = &CreateDataManager();
        data->gameData.GameMode(mode);
        ModeProgress::Of(mode).SetLevel(data->gameData, level);
        ModeProgress::Of(mode).SetUnlocked(data->gameData, unlocked);
        ASSERT_TRUE(LoadGameplay());
    }
    /// The finish volume's call, then the 2 s and 4 s of the finish sequence.
    void FinishAndWaitForThePanel() {
        Manager().FinishLevel();
        // The 0.1 s beyond the 6 s leaves room for the last timed step to fall on a later frame.
        engine.RunFor(6.1);
    }
    bool Active(const char* name) const { return engine.FindObject(name) != nullptr; }
    SceneObject* Child(const char* root, const char* child) const {
        SceneObject* parent = engine.FindObject(root);
        return parent ? parent->FindChild(child) : nullptr;
    }
    // Raises the button's event directly, so neither the layout nor the input layer takes part in
    // the click.
    void Click(const char* root, const char* child) {
        SceneObject* button = Child(root, child);
        ASSERT_NE(button, nullptr) << root << "/" << child;
        button->Get<UiButton>()->clicked.Raise();
    }
    // Calling this moves the engine on by one frame, so it is not a plain read. Tests call it
    // before and after an action and compare: the first call also lets earlier requests go out,
    // which keeps them from being counted for the action.
    int InterstitialRequests() {
        engine.RunFrame(
            Clock::kHeadlessFrameSeconds);  // a show with none ready asks for one at the next frame
        return AdNetwork::Of(engine).InterstitialLoadCount();
    }

    DataManager* data = nullptr;
};

// `level` and `unlocked` are the progress before the finish; the other two are the frontier after
// FinishLevel and the level number after NextLevel.
struct ProgressCase {
    const char* name;
    int level, unlocked;
    int unlockedAfterFinish, levelAfterNext;
};

class FinishThenNextLevel : public LevelOutcome, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(FinishThenNextLevel, UnlocksAtTheFrontierAndMovesOn) {
    const ProgressCase& c = GetParam();
    StartLevel(GameMode::SimpleStuntMode, c.level, c.unlocked);
    // Needed by the row that finishes level 2, where an unrated game would show the popup instead
    // of the complete panel.
    data->gameData.RatedThisGame(1);  // no rating popup before the panel
    FinishAndWaitForThePanel();
    EXPECT_TRUE(Active("CompletePanel"));
    EXPECT_EQ(data->gameData.SimpleStuntUnlockLvl(), c.unlockedAfterFinish);
    // The finish moves the frontier first, and this step then moves a level that is behind it.
    // From level 4 with 4 unlocked, the finish gives 5 and the step gives level 5. From level 2
    // with 6 unlocked, the frontier stays and the level becomes 3.
    Manager().NextLevel();
    EXPECT_EQ(data->gameData.SimpleStuntLvlNo(), c.levelAfterNext);
    EXPECT_TRUE(Active("LoadingPanel"));
    engine.RunFor(4.1);
    ASSERT_NE(GameManager::instance.Get(), nullptr) << "the gameplay scene is loaded again";
    // A level number of 10 or more has no entry in the fixture's list and leads to a drawn level,
    // so the copy can be predicted only below that.
    if (c.levelAfterNext < kLevelCount) {
        EXPECT_EQ(SpawnedLevel(), c.levelAfterNext);
    }
}

// In the last row the frontier still grows, to 27, but the level number stays at 26 although it is
// then behind.
INSTANTIATE_TEST_SUITE_P(Table, FinishThenNextLevel,
                         ::testing::Values(ProgressCase{"AtTheFrontier", 4, 4, 5, 5},
                                           ProgressCase{"ReplayingAnOlderLevel", 2, 6, 6, 3},
                                           ProgressCase{"PastTheLastProgressingLevel", 26, 26, 27, 26}),
                         [](const auto& info) { return std::string{info.param.name}; });

// NextLevel is called without a finish, so no frontier moves. GT is at 3 of 5 and steps to 4 even
// though another mode is being played; parking at 2 of 2 and simple stunt at 1 of 1 are level with
// their frontiers and stay.
TEST_F(LevelOutcome, TheNextLevelStepMovesEveryModeThatIsBehindItsFrontier) {
    StartLevel(GameMode::SimpleStuntMode, 1, 1);
    data->gameData.GTStuntLvlNo(3);
    data->gameData.GtStuntUnlockLvl(5);
    data->gameData.ParkingLvlNo(2);
    data->gameData.ParkingUnlockLvl(2);
    Manager().NextLevel();
    EXPECT_EQ(data->gameData.GTStuntLvlNo(), 4);
    EXPECT_EQ(data->gameData.ParkingLvlNo(), 2);
    EXPECT_EQ(data->gameData.SimpleStuntLvlNo(), 1);
}

TEST_F(LevelOutcome, TheRatingPopupComesFirstAtLevelsTwoAndEightUntilRated) {
    for (auto [level, rated, popupFirst] :
         {std::tuple{2, 0, true}, {8, 0, true}, {8, 1, false}, {3, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " rated " + std::to_string(rated));
        StartLevel(GameMode::SimpleStuntMode, level, 9);
        data->gameData.RatedThisGame(rated);
        FinishAndWaitForThePanel();
        EXPECT_EQ(Active("Rating"), popupFirst);
        EXPECT_EQ(Active("CompletePanel"), !popupFirst);
        if (popupFirst) {
            engine.RunFor(2.1);  // the close button comes up after a moment
            Click("Rating", "Hide");
            EXPECT_FALSE(Active("Rating"));
            EXPECT_TRUE(Active("CompletePanel")) << "the panel comes when the popup is left";
        }
        // The DataManager survives scene loads, so it is removed before the next pass creates its
        // own. `data` must not be used between here and the next StartLevel.
        engine.DestroyNow(data->object());
    }
}

// The fixture's levels name no reward: the panel's own amount is credited, and the video doubles it.
TEST_F(LevelOutcome, TheCompletePanelCreditsTheLevelsCoinsOnceAndTheVideoDoublesThem) {
    CreateAdsFront();
    StartLevel(GameMode::SimpleStuntMode, 1, 1);
    // Taken after the load and before the finish, so the later checks measure what the panel adds
    // and do not depend on the starting balance.
    const int before = CashManager::CheckMPCoins();
    FinishAndWaitForThePanel();
    engine.RunFor(1);
    EXPECT_EQ(CashManager::CheckMPCoins(), before + 150);
    LevelComplete& panel = *engine.FindObject("CompletePanel")->Get<LevelComplete>();
    panel.WatchVideoDoubleReward();
    // The fixture's network finds no ads, so no video can play to its end; the test raises the
    // event itself once the panel has asked for the video.
    AdsController::Instance()
        ->OnUserEarnedRewardEvent.Raise();  // the network's report of a video watched to the end
    EXPECT_EQ(CashManager::CheckMPCoins(), before + 150 + 150);
    EXPECT_EQ(engine.FindObject("Coins")->Get<UiText>()->text, "300");
    // The message names the 150 coins the video added, while the text checked above shows both
    // amounts together, 150 + 150.
    EXPECT_EQ(Child("Message", "Text")->Get<UiText>()->text, "You have earned 150 coins!");
}

struct FailCase {
    const char* name;
    bool obstacleFirst;  // a parking obstacle touched before the camera goes under, or the other way round
    const char* hint;
};

class FailedLevel : public LevelOutcome, public ::testing::WithParamInterface<FailCase> {};

// The first cause ends the level and is what the panel says; the later one changes nothing.
TEST_P(FailedLevel, TheFailedPanelSaysWhatEndedTheLevel) {
    StartLevel(GameMode::Parking, 1, 1);
    SceneObject& car = *CarAt("ParkingCarSpawnPos", 4);
    auto touchObstacle = [&] {
        // The box is centred one unit above the car's position and is 6 by 4 by 2, so it overlaps
        // the car at once without any driving.
        Volume("hurdels", car.transform().Position() + Vec3{0, 1, 0});
        engine.RunFor(1.6);  // the crash is heard first
    };
    // Sinking starts its timed steps right away. When it comes first, the obstacle is touched
    // while those steps are still running, which is the case where a second cause could overwrite
    // the hint or bring up another panel.
    auto sink = [&] { Manager().CameraDrowningEffect(true); };
    if (GetParam().obstacleFirst) {
        touchObstacle();
        sink();
    } else {
        sink();
        touchObstacle();
    }
    // Counts from the second cause. With the sea first, 1.6 s have already passed, so the failed
    // panel, due about 2 s after sinking, has long been up when the checks run at 3.7 s.
    engine.RunFor(2.1);
    ASSERT_TRUE(Active("FailPanel"));
    EXPECT_EQ(Child("FailPanel", "Hint")->Get<UiText>()->text, GetParam().hint);
    EXPECT_FALSE(Active("WastedPanel")) << "one wasted panel, gone when the failed panel came";
}

INSTANTIATE_TEST_SUITE_P(Table, FailedLevel,
                         ::testing::Values(FailCase{"Obstacle", true, "You hit an obstacle!"},
                                           FailCase{"Sea", false, "You fell into the sea!"}),
                         [](const auto& info) { return info.param.name; });

// Starting at level 3 with 3 unlocked, the video moves only the frontier, to 4. The level number
// follows when Continue is clicked, because it is then one behind.
TEST_F(LevelOutcome, SkipVideosMoveTheFrontierOfTheirMode) {
    CreateAdsFront();
    StartLevel(GameMode::multiplayer, 3, 3);
    Manager().CameraDrowningEffect(true);
    engine.RunFor(2.1);
    ASSERT_TRUE(Active("FailPanel")) << "wasted after 1 s, failed 1 s later";
    EXPECT_FALSE(Active("WastedPanel"));
    engine.FindObject("FailPanel")->Get<LevelFailedPanel>()->WatchVideoSkipLvlReward();
    AdsController::Instance()->OnUserEarnedRewardEvent.Raise();
    EXPECT_EQ(data->gameData.MultiplayerUnlockLvl(), 4);
    EXPECT_EQ(Child("Message", "Text")->Get<UiText>()->text, "Level skipped!");
    Click("Message", "Continue");
    EXPECT_EQ(data->gameData.MultiplayerLvlNo(), 4) << "continue plays the level after the skipped one";
}

TEST_F(LevelOutcome, TheCompletePanelsSkipVideoOnlyTouchesTheSimpleStuntFrontier) {
    CreateAdsFront();
    StartLevel(GameMode::GTStuntMode, 3, 5);
    data->gameData.SimpleStuntLvlNo(1);
    data->gameData.SimpleStuntUnlockLvl(1);
    FinishAndWaitForThePanel();
    // Read after the finish, so the comparison below covers only what the skip video does. Level 3
    // is not one that brings up the rating popup, so the complete panel is there without setting
    // the rated flag.
    const int gtUnlocked = data->gameData.GtStuntUnlockLvl();
    engine.FindObject("CompletePanel")->Get<LevelComplete>()->WatchVideoSkipLvlReward();
    AdsController::Instance()->OnUserEarnedRewardEvent.Raise();
    EXPECT_EQ(data->gameData.GtStuntUnlockLvl(), gtUnlocked);
    EXPECT_EQ(data->gameData.GTStuntLvlNo(), 4) << "the usual next-level step";
    EXPECT_EQ(data->gameData.SimpleStuntUnlockLvl(), 2);
}

// Six pauses are the fewest that show both the first request, at pause 2, and the gap of four to
// the next, at pause 6. The count after each pause is read while the game is still paused, so the
// request has to go out in a paused frame.
TEST_F(LevelOutcome, TheSecondAndThenEveryFourthPauseAsksForAnInterstitial) {
    CreateAdsFront();
    StartLevel(GameMode::SimpleStuntMode, 0, 0);
    std::vector<int> asked;
    for (int pause = 1; pause <= 6; ++pause) {
        const int before = InterstitialRequests();
        Manager().ShowPausePanel();
        if (InterstitialRequests() > before) asked.push_back(pause);
        Manager().ResumeGame();
    }
    EXPECT_EQ(asked, (std::vector<int>{2, 6}));
}

TEST_F(LevelOutcome, EverySecondReturnToTheMenuAsksForAnInterstitialCountedAcrossLaunches) {
    CreateAdsFront();
    std::vector<int> stored, asked;
    for (int ret = 1; ret <= 4; ++ret) {
        // Only the first round goes through StartLevel; later rounds load the scene directly and
        // so keep the same DataManager and ads front.
        if (ret > 1) {
            engine.scenes().LoadAsync(kGameplayIndex);
            engine.RunFrames(2);
        } else {
            StartLevel(GameMode::SimpleStuntMode, 0, 0);
        }
        const int before = InterstitialRequests();
        Manager().LoadMainMenu();
        if (InterstitialRequests() > before) asked.push_back(ret);
        stored.push_back(StoreService::Of(engine).GetInt(GameManager::kMenuReturnsKey));
        // The menu has to finish loading before the next round asks for the gameplay scene.
        engine.RunFor(4.1);
        EXPECT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayIndex - 1) << "the menu scene";
    }
    // The stored count goes 1, then back to 0 on the return that asks for an ad. Being in the
    // store, it carries over to another launch.
    EXPECT_EQ(stored, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(asked, (std::vector<int>{2, 4}));
}

// Level 40 is past the ten in the list, so the spawned one is drawn. The restart has to carry that
// draw over the scene load, or a new one could give a different level; Restartedlvlno is back at
// -1 once it has been used, so it does not fix later loads.
TEST_F(LevelOutcome, ARestartReplaysTheSameDrawnLevel) {
    StartLevel(GameMode::SimpleStuntMode, 40, 40);
    const int drawn = SpawnedLevel();
    Manager().RestartScene();
    engine.RunFor(4.1);
    EXPECT_EQ(SpawnedLevel(), drawn);
    EXPECT_EQ(data->gameData.Restartedlvlno(), -1);
}

TEST_F(LevelOutcome, PausingHoldsTimedStepsAndTheFinishWaitsForTheResume) {
    StartLevel(GameMode::SimpleStuntMode, 0, 0);
    Manager().CameraDrowningEffect(true);
    Manager().ShowPausePanel();
    engine.RunFor(10);
    EXPECT_FALSE(Active("WastedPanel")) << "the timed call waits while paused";
    Manager().ResumeGame();
    // The pause came before any time had run, so the full second is still to go after the resume;
    // 1.05 s covers it.
    engine.RunFor(1.05);
    EXPECT_TRUE(Active("WastedPanel"));

    // The drowning has already ended this level, so the panel and the flag are put back by hand.
    // The pause is then the one thing that can hold back the finish, as the second FinishLevel
    // call shows.
    Manager().gameplayPanelObj->SetActive(true);
    Manager().levelCompleted = false;
    Manager().ShowPausePanel();
    Manager().FinishLevel();
    EXPECT_FALSE(Manager().levelCompleted) << "no finish while paused";
    Manager().ResumeGame();
    Manager().FinishLevel();
    EXPECT_TRUE(Manager().levelCompleted);
}

}  // namespace
}  // namespace bw::game::test
