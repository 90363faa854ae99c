// The navigator in the shipped menu scene: the panel stack, the interstitial gate and its cover,
// popups' sort orders, and the menu start.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/menus/QuitPanel.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

// Drives the navigator by taps and direct calls, and checks which panel is shown, what the panel
// stack holds and when an interstitial steps in. Launch picks how the ad network answers, and the
// ad tests set activityCounter by hand to control the gate before asking for a panel. When the
// gate opens, the cover goes up first, the ad follows after a delay, and the next panel waits
// until the ad closes or fails. The unlock table writes progress before it reloads the menu,
// because the unlocks happen at the menu's start.
constexpr const char* kCover = "MenuCanvas/AdCover";

class MenuManagerTest : public MenuScenes {};

TEST_F(MenuManagerTest, StartShowsTheMainMenuWithoutAnAdAndStacksOnlyTheEmptyEntry) {
    Launch();
    LoadAds();  // an interstitial is ready and the counter is above 1 when the menu starts again
    AdsController::activityCounter = 5;
    ReloadMenu();
    EXPECT_TRUE(Shown(kMain));
    EXPECT_FALSE(Shown(kCover));
    EXPECT_EQ(Network().ShownFullScreenAd(), nullptr);
    ASSERT_EQ(Menus().mainUIPanelStack.size(), 1u);
    // The one entry is null: no panel was on screen before the main menu, so there is nothing to
    // go back to.
    EXPECT_FALSE(Menus().mainUIPanelStack[0]);
}

TEST_F(MenuManagerTest, BackStepsRetraceMainModeLevelAndTheThirdIsRefused) {
    Launch(AdFillMode::NoFill);
    Tap(std::string(kMain) + "/Play");
    Tap(std::string(kModes) + "/SimpleStuntsCard");
    ASSERT_TRUE(Shown(kLevels));
    // The stack holds the panels left behind, not the one on screen: with the level selection
    // shown it reads null, main menu, mode selection.
    const auto& stack = Menus().mainUIPanelStack;
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_FALSE(stack[0]);
    EXPECT_EQ(&stack[1]->object(), &At(kMain));
    EXPECT_EQ(&stack[2]->object(), &At(kModes));

    Tap(std::string(kLevels) + "/Back");
    EXPECT_TRUE(Shown(kModes));
    Tap(std::string(kModes) + "/Back");
    EXPECT_TRUE(Shown(kMain));
    LogCapture log;
    // The two steps back have left only the null entry, so this third call logs its refusal and
    // the stack stays at size 1.
    Menus().PanelBackTraversing();
    EXPECT_TRUE(log.ContainsExactly("top panel is mainmenu that cann't be pop out"));
    EXPECT_TRUE(Shown(kMain));
    EXPECT_EQ(stack.size(), 1u);
}

TEST_F(MenuManagerTest, TheShownPanelAskedForAgainOnlyCountsTheStep) {
    Launch(AdFillMode::NoFill);
    const int counter = AdsController::activityCounter;
    // Passing true permits an interstitial, but under NoFill none is loaded, so the call goes
    // straight on. The panel is already shown and is not pushed a second time.
    Menus().ShowUIPanel(Menus().GetAbstractMenu(UIPanelType::Mainmenu), true);
    EXPECT_EQ(AdsController::activityCounter, counter + 1);
    EXPECT_EQ(Menus().mainUIPanelStack.size(), 1u);
    EXPECT_TRUE(Shown(kMain));
}

TEST_F(MenuManagerTest, AReadyInterstitialComesBeforeTheNextPanelBehindTheCover) {
    Launch();
    LoadAds();
    AdsController::activityCounter = 2;
    Tap(std::string(kMain) + "/Play");
    EXPECT_TRUE(Shown(kCover)) << "at once";
    EXPECT_EQ(Network().ShownFullScreenAd(), nullptr);
    // The tap raises only the cover; the ad is shown after this delay. The wait lets the network's
    // own thread finish, and the two frames after it let the game act on the answer.
    engine.RunFor(MenuManager::kInterstitialDelaySeconds);
    Network().WaitUntilIdle();
    engine.RunFrames(2);
    EXPECT_NE(Network().ShownFullScreenAd(), nullptr);
    EXPECT_FALSE(Shown(kModes)) << "the panel waits for the ad to close";
    ASSERT_TRUE(WatchAndCloseAd());
    EXPECT_TRUE(Shown(kModes));
    EXPECT_FALSE(Shown(kCover));
    EXPECT_EQ(AdsController::activityCounter, 0) << "the change behind the ad does not count";
}

TEST_F(MenuManagerTest, NoInterstitialWhenTheCallerSaysNoWhateverTheCounter) {
    Launch();
    LoadAds();
    // An ad is loaded and 9 is well past the gate, so the false argument alone keeps the
    // interstitial away.
    AdsController::activityCounter = 9;
    Menus().ShowUIPanel(Menus().GetAbstractMenu(UIPanelType::ModeSelection), false);
    engine.RunFor(1);
    EXPECT_TRUE(Shown(kModes));
    EXPECT_FALSE(Shown(kCover));
    EXPECT_EQ(Network().ShownFullScreenAd(), nullptr);
}

// With --ads fail the gate says yes (an ad is loaded) but the show fails: no closed report comes.
TEST_F(MenuManagerTest, TheCoverClearsAtOnceWhenTheInterstitialFailsToShow) {
    Launch(AdFillMode::FailToShow);
    LoadAds();
    AdsController::activityCounter = 2;
    LogCapture log;
    Tap(std::string(kMain) + "/Play");
    ASSERT_TRUE(Shown(kCover));
    engine.RunFor(MenuManager::kInterstitialDelaySeconds);
    Network().WaitUntilIdle();
    engine.RunFrames(2);
    EXPECT_FALSE(Shown(kCover));
    EXPECT_TRUE(Shown(kModes));
    EXPECT_TRUE(log.Contains("the interstitial did not show"));
    // A listener left subscribed would still be there when a later ad closes, and would act on a
    // panel change that is long done.
    EXPECT_FALSE(Ads().OnAdClosedEvent.HasListeners());
}

TEST_F(MenuManagerTest, TheCoverGivesUpAfterItsTimeOutWhenNoAdEverComes) {
    Launch(AdFillMode::NoFill);
    bool ran = false;
    // Called directly, past the gate, so that the cover goes up although no ad is loaded.
    Menus().AwaitInterstitial([&] { ran = true; });
    ASSERT_TRUE(Shown(kCover));
    // The two runs bracket the time-out: the cover still stands after 2.5 s and is gone after 3.1
    // s in total.
    engine.RunFor(2.5);
    EXPECT_TRUE(Shown(kCover));
    engine.RunFor(0.6);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Shown(kCover));
}

TEST_F(MenuManagerTest, PopupsSortAboveEachOtherAndOneWithoutCanvasTakesNoNumber) {
    Launch(AdFillMode::NoFill);
    Tap(std::string(kMain) + "/TopBar/Settings");
    Tap("MenuCanvas/SettingsPopup/Card/Close");
    Tap(std::string(kMain) + "/TopBar/Coins/AddCoins");
    Tap("MenuCanvas/StorePopup/Card/Close");
    Tap(std::string(kMain) + "/Exit");
    // Each popup opened takes the next number, so the latest draws on top. Closing one gives no
    // number back: settings was closed before the store popup opened, which still got 16.
    EXPECT_EQ(Menus().GetAbstractUIPopup(UIPopupsType::Settings)->canvas->drawOrder, 15);
    EXPECT_EQ(Menus().GetAbstractUIPopup(UIPopupsType::Store)->canvas->drawOrder, 16);
    EXPECT_EQ(Menus().GetAbstractUIPopup(UIPopupsType::Exit)->canvas->drawOrder, 17);
    EXPECT_TRUE(Shown("MenuCanvas/ExitPopup"));

    // Without a canvas there is no draw order to set, so the popup is only activated and showOrder
    // stays at 17, the last number handed out.
    QuitPanel& bare = engine.CreateObject("BarePopup").Add<QuitPanel>();
    Menus().ShowUIPopups(&bare);
    EXPECT_EQ(AbstractUIPopup::showOrder, 17);
    EXPECT_TRUE(bare.object().ActiveSelf());
    LogCapture log;
    Menus().ShowUIPopups(Menus().GetAbstractUIPopup(UIPopupsType::rateus));
    EXPECT_TRUE(log.ContainsExactly("Popup not found in list"));
}

// One row of the table: the progress written before the menu starts and the video counters
// expected once it has.
struct UnlockCase {
    const char* name;
    int simpleUnlocked, gtUnlocked;
    int gtVideos, raceVideos;  // the counters after the menu start
};

class MenuStartUnlocks : public MenuScenes, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MenuStartUnlocks, ProgressUnlocksTheGtAndRaceModes) {
    const UnlockCase& c = GetParam();
    Launch(AdFillMode::NoFill);
    Game().SimpleStuntUnlockLvl(c.simpleUnlocked);
    Game().GtStuntUnlockLvl(c.gtUnlocked);
    ReloadMenu();
    EXPECT_EQ(Game().GtModeUnlockedVideoAdCount(), c.gtVideos);
    EXPECT_EQ(Game().MpModeUnlockedVideoAdCount(), c.raceVideos);
    EXPECT_EQ(Game().ParkingModeUnlockedVideoAdCount(), 0) << "parking opens only by videos";
    EXPECT_EQ(Game().FirstimeOpen(), 1);
}

// The rows fix the thresholds from both sides: one simple level opens nothing, two set the GT
// counter to 2, and five set the race counter as well. Two GT levels open race on their own but
// leave GT at 0, since GT depends on the simple levels alone.
INSTANTIATE_TEST_SUITE_P(Table, MenuStartUnlocks,
                         ::testing::Values(UnlockCase{"newPlayer", 0, 0, 0, 0},
                                           UnlockCase{"oneSimple", 1, 0, 0, 0},
                                           UnlockCase{"twoSimple", 2, 0, 2, 0},
                                           UnlockCase{"fiveSimple", 5, 0, 2, 2},
                                           UnlockCase{"twoGt", 0, 2, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuManagerTest, TheMainmenuEventGoesOutOncePerLaunch) {
    Launch(AdFillMode::NoFill);
    ReloadMenu();
    ReloadMenu();
    // Launch and two reloads start the menu three times, and only the panel's own event follows
    // that count.
    EXPECT_EQ(EventCount("mainmenu"), 1);
    EXPECT_EQ(EventCount("main_menu"), 3) << "the panel's own event comes with every menu scene";
}

}  // namespace
}  // namespace bw::game::test
