// The main menu's coins video, the mode selection's locks and unlocking videos, and the top bars,
// played through the shipped menu scene.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/StoreService.h"
#include "game/menus/ProfileManger.h"
#include "game/state/CashManager.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

// The reward and unlock tests read this one popup text, so each reads it right after its video,
// before another message takes its place.
constexpr const char* kMessage = "MenuCanvas/MessagePopup/Card/Message";

// The tests find menu objects by scene path, tap them, and read back visibility, texts and stored
// values. A renamed object in the menu scene therefore breaks the tests that spell out its path.
class ModeSelectionTest : public MenuScenes {
protected:
    // Needs the main menu showing. A failed ASSERT leaves only this helper: the calling test runs
    // on, with the failure recorded.
    void OpenModes() {
        TapThroughAds(std::string(kMain) + "/Play");
        ASSERT_TRUE(Shown(kModes));
    }
    // The player taps the watch button and watches the video to its end.
    void WatchVideoWith(const std::string& button) {
        // The button must be on screen already. The helper leaves the reward message open, so the
        // caller can check its text before tapping Continue.
        Tap(button);
        ASSERT_TRUE(WatchAndCloseAd()) << "no video came";
        // The wait is taken from the network's own latency setting, so it follows a change there.
        // The extra 0.1 s passes the moment of loading, and the two frames after the network is
        // idle let the engine act on the result. Without this a second video in the same test
        // might not be ready.
        engine.RunFor(Network().Settings().loadLatencySeconds + 0.1);  // the next one loads
        Network().WaitUntilIdle();
        engine.RunFrames(2);
    }
};

// A lock counts watched videos out of two, so a fresh store reads "0/2". The simple stunts card is
// not in the loop because the check is for locked modes.
TEST_F(ModeSelectionTest, ANewPlayerSeesThreeLocksAndALockedModeOpensItsPopup) {
    Launch(AdFillMode::NoFill);
    OpenModes();
    for (const char* card : {"GtStuntsCard", "RaceCard", "ParkingCard"}) {
        EXPECT_TRUE(Shown(std::string(kModes) + "/" + card + "/Lock")) << card;
        EXPECT_EQ(TextOf(std::string(kModes) + "/" + card + "/Lock/Videos/Count"), "0/2") << card;
    }
    Tap(std::string(kModes) + "/GtStuntsCard");
    EXPECT_TRUE(Shown(std::string(kModes) + "/GtStuntsLockPopup"));
    EXPECT_TRUE(Shown(kModes)) << "no level list for a locked mode";
    Tap(std::string(kModes) + "/GtStuntsLockPopup/Card/Close");
    EXPECT_FALSE(Shown(std::string(kModes) + "/GtStuntsLockPopup"));
}

// Traces the count 0, 1, 2. At 1 the card reads "1/2" and the lock popup stays open, which is why
// the second video starts from the same button without another tap on the card. At 2 the lock and
// its popup both go.
TEST_F(ModeSelectionTest, TwoVideosUnlockTheRaceModeWhoseCardThenLeadsToItsLevels) {
    Launch();
    LoadAds();
    OpenModes();
    Tap(std::string(kModes) + "/RaceCard");
    const std::string watch = std::string(kModes) + "/RaceLockPopup/Card/Watch";
    WatchVideoWith(watch);
    EXPECT_EQ(Game().MpModeUnlockedVideoAdCount(), 1);
    EXPECT_EQ(TextOf(std::string(kModes) + "/RaceCard/Lock/Videos/Count"), "1/2");
    EXPECT_EQ(TextOf(kMessage), "Reward Granted");
    Tap("MenuCanvas/MessagePopup/Card/Continue");

    WatchVideoWith(watch);
    EXPECT_EQ(Game().MpModeUnlockedVideoAdCount(), 2);
    EXPECT_EQ(TextOf(kMessage), "New Mode has unlocked now!");
    EXPECT_FALSE(Shown(std::string(kModes) + "/RaceCard/Lock"));
    EXPECT_FALSE(Shown(std::string(kModes) + "/RaceLockPopup"));
    Tap("MenuCanvas/MessagePopup/Card/Continue");

    TapThroughAds(std::string(kModes) + "/RaceCard");
    // The race card stands for GameMode::multiplayer, which is also why its videos are counted by
    // MpModeUnlockedVideoAdCount.
    EXPECT_EQ(Game().GameMode(), GameMode::multiplayer);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/RaceLevels"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "/SimpleStuntsLevels"));
}

TEST_F(ModeSelectionTest, ChoosingGtThenBackThenSimpleStuntsShowsTheSimpleLevels) {
    Launch(AdFillMode::NoFill);
    // Stores the count that two videos would leave, so the mode is open although NoFill brings no
    // video.
    Game().GtModeUnlockedVideoAdCount(2);
    OpenModes();
    // The stunts list has to be shown first; otherwise the last check could not catch a list left
    // visible after the mode changes.
    Tap(std::string(kModes) + "/GtStuntsCard");
    EXPECT_TRUE(Shown(std::string(kLevels) + "/GtStuntsLevels"));
    Tap(std::string(kLevels) + "/Back");
    Tap(std::string(kModes) + "/SimpleStuntsCard");
    EXPECT_EQ(Game().GameMode(), GameMode::SimpleStuntMode);
    EXPECT_TRUE(Shown(std::string(kLevels) + "/SimpleStuntsLevels"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "/GtStuntsLevels"));
}

// Starting from an empty balance, 250 and the video's 1000 give 1250. The odd 250 tells a reward
// that is added from one that overwrites the balance.
TEST_F(ModeSelectionTest, AVideoOnTheMainMenuGivesExactly1000CoinsOnEveryTopBar) {
    Launch();
    LoadAds();
    // DebitMPCoins raises the balance here: the later call with 1 turns 1250 into 1251.
    CashManager::DebitMPCoins(250);
    WatchVideoWith(std::string(kMain) + "/FreeCoins");
    EXPECT_EQ(CashManager::CheckMPCoins(), 1250);
    EXPECT_EQ(TextOf(std::string(kMain) + "/TopBar/Coins/Amount"), "1250") << "at once, on the visible bar";
    EXPECT_EQ(TextOf(kMessage), "You have earned 1000 coins!");
    Tap("MenuCanvas/MessagePopup/Card/Continue");
    OpenModes();
    EXPECT_EQ(TextOf(std::string(kModes) + "/TopBar/Coins/Amount"), "1250");
    // Changes the balance while only the mode selection's bar is visible, so the two bars can be
    // told apart: one follows to 1251, the other keeps its old text.
    CashManager::DebitMPCoins(1);
    EXPECT_EQ(TextOf(std::string(kModes) + "/TopBar/Coins/Amount"), "1251");
    EXPECT_EQ(TextOf(std::string(kMain) + "/TopBar/Coins/Amount"), "1250") << "a hidden bar does not listen";
}

TEST_F(ModeSelectionTest, TheBackKeyAndTheBackButtonOpenTheExitPopupAndYesQuits) {
    Launch();
    LoadAds();
    // Arms the interstitial by hand. The key's path must leave the flag alone, because the Exit
    // button further down still needs it; that button then clears it.
    MenuManager::showInterAdExitPanel = true;
    // Press and release fall in separate frames, so the input system sees the key go down before
    // it comes up.
    script.PressKey(Key::Escape);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.ReleaseKey(Key::Escape);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(Shown("MenuCanvas/ExitPopup"));
    EXPECT_EQ(Network().ShownFullScreenAd(), nullptr) << "the key opens the popup directly";
    Tap("MenuCanvas/ExitPopup/Card/No");
    EXPECT_FALSE(Shown("MenuCanvas/ExitPopup"));

    Tap(std::string(kMain) + "/Exit");
    EXPECT_TRUE(Shown("MenuCanvas/ExitPopup"));
    // The popup is already open when the interstitial arrives over it, so the ad has to be watched
    // and closed before Yes can be tapped.
    Network().WaitUntilIdle();
    engine.RunFrames(2);
    EXPECT_NE(Network().ShownFullScreenAd(), nullptr) << "the first back after launch shows an interstitial";
    EXPECT_FALSE(MenuManager::showInterAdExitPanel);
    ASSERT_TRUE(WatchAndCloseAd());
    Tap("MenuCanvas/ExitPopup/Card/Yes");
    EXPECT_TRUE(services->QuitRequested());
}

}  // namespace
}  // namespace bw::game::test

namespace bw::game::test {
namespace {

// The stored avatar index comes from an earlier build or an edited store; the nearest avatar shows.
TEST_F(ModeSelectionTest, AnAvatarIndexOutsideTheSetShowsTheNearestAndKeepsTheStoredValue) {
    Launch(AdFillMode::NoFill);
    // Stored before ReloadMenu, because the reloaded profile is what reads it. The log capture
    // also starts before the reload, or the message would be missed.
    StoreService::Of(engine).SetInt(ProfileManger::kAvatarKey, 7);
    LogCapture log;
    ReloadMenu();
    const ProfileManger& profile = *At(std::string(kMain) + "/Profile").Get<ProfileManger>();
    ASSERT_FALSE(profile.avatar.empty());
    // An index of 7 lies past the end of the set, so the nearest avatar is the last one. The check
    // above keeps back() from being called on an empty vector.
    EXPECT_EQ(profile.menu_avatar->texture, profile.avatar.back());
    EXPECT_TRUE(log.Contains("Avatar_num 7 is outside the avatar set"));
    // The limit applies to what is shown, not to the store: the 7 is still there afterwards.
    EXPECT_EQ(StoreService::Of(engine).GetInt(ProfileManger::kAvatarKey), 7);
}

}  // namespace
}  // namespace bw::game::test
