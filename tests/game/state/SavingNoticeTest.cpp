// The shipped first scene tells the player when progress cannot be saved, and plays with what the save holds.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiText.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/state/DataManager.h"

namespace bw::game::test {
namespace {

// Plays the real launch path with the game's own scenes and behaviours; the tests differ in the
// store they hand to Launch.
class SavingNoticeTest : public ::testing::Test {
protected:
    SavingNoticeTest() {
        RegisterEngineBehaviours();
        RegisterGameBehaviours();
        AddGameScenes(engine.scenes());
    }
    /// Starts the launch at the first scene on `store`, as the runner does.
    void Launch(std::unique_ptr<KeyValueStore> store) {
        // The store must be in place before the first scene loads, since the saved records are
        // read from it as that scene comes up.
        StoreService::Install(engine, std::move(store));
        engine.scenes().LoadAsync(kSplashScene);
        // A frame of zero length carries out the requested load without using up any of the time
        // the notice stays on screen.
        engine.RunFrame(0);
    }
    const UiText* Notice() {
        SceneObject* message = engine.FindObject("Message");
        // A message object that exists but is hidden counts as no notice, so the result is null in
        // that case too.
        return message && message->ActiveInHierarchy() ? message->Get<UiText>() : nullptr;
    }

    Engine engine;
    LogCapture log;
};

TEST_F(SavingNoticeTest, AReadOnlySaveIsPlayedWithAndThePlayerIsToldWhyOnceFromTheFirstScreen) {
    // The second argument is the reason why this store cannot be written; the same text must reach
    // the player behind "Progress cannot be saved: ".
    Launch(std::make_unique<MemoryStore>(
        MemoryStore::Values{{"campunlocklvl", 5}, {"mpCoins", 900}},
        "the save file /data/save.db cannot be written (the file is read-only)"));
    engine.RunFor(1.0);  // the first scene has handed over to the menu
    ASSERT_NE(Notice(), nullptr);
    EXPECT_NE(Notice()->text.find(
                  "Progress cannot be saved: the save file /data/save.db cannot be written (the file "
                  "is read-only)"),
              std::string::npos)
        << Notice()->text;
    ASSERT_TRUE(DataManager::instance);
    EXPECT_EQ(DataManager::instance->gameData.SimpleStuntUnlockLvl(), 5)
        << "the stored progress, not level 0";
    EXPECT_EQ(DataManager::instance->gameData.MPCoin(), 900);
    // Checked after the change to the menu, so a second announcement there would be counted.
    EXPECT_EQ(log.Count("told the player that progress cannot be saved"), 1);

    // About thirteen seconds have passed since launch by the end of this run.
    engine.RunFor(12.0);
    EXPECT_EQ(engine.FindObject("SavingNotice"), nullptr) << "it goes after a while";
}

TEST_F(SavingNoticeTest, ASaveThatWorksShowsNothing) {
    Launch(std::make_unique<MemoryStore>());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(engine.FindObject("SavingNotice"), nullptr);
    EXPECT_FALSE(log.Contains("told the player"));
}

}  // namespace
}  // namespace bw::game::test
