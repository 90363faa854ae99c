// The advertising and analytics front: not-ready shows, the reward and close contracts, the
// menus' interstitial gate, banner moves, analytics prefixes per mode and its single life.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsFixture.h"

namespace bw::test {
namespace {

using game::AdsController;
using game::GameMode;

// The two settings keep runs short: a full-screen interstitial can be closed at once, and a
// rewarded video needs one second, which the tests outlast by settling for 1.1 s.
class AdsControllerTest : public AdsFixture {
protected:
    AdsControllerTest() {
        Tune([](AdNetworkSettings& s) {
            s.interstitialCountdownSeconds = 0;
            s.rewardedLengthSeconds = 1;
        });
    }

    /// The set-up fills both full-screen slots.
    void FillSlots() {
        // An ASSERT_ failure leaves only this helper, not the test that called it. The null check
        // comes first because a slot may hold no ad object at all.
        SetUpDone();
        ASSERT_TRUE(front->CanShowIntestitialAd());
        ASSERT_TRUE(front->rewardedAd && front->rewardedAd->CanShowAd());
    }
};

// The show action is a plain function pointer, so the lambdas in the table may not capture
// anything. The name becomes part of the test's name and must be unique and purely alphanumeric.
struct NotReadyCase {
    const char* name;
    void (*show)(AdsController&);
    bool interstitial;  // which kind of load the show must ask for
};

class AdsControllerNotReadyTest : public AdsControllerTest,
                                  public ::testing::WithParamInterface<NotReadyCase> {};

// The set-up is never run here, so both slots are empty and the load counts start at 0. A show in
// that state must only schedule a load: nothing is requested during the call, and exactly one
// request goes out with the next frame.
TEST_P(AdsControllerNotReadyTest, ShowsNothingAndRequestsOneAdAtTheNextFrame) {
    // With no fill the requested load comes back empty, so the unchanged count after SettleLoad
    // also shows that a failed load is not tried again.
    network.SetFillMode(AdFillMode::NoFill);
    // Count attaches a counting handler and returns its index, which Seen later reads. The
    // handlers must be attached before the show, or an early notification would be missed.
    const int reward = Count(front->OnUserEarnedRewardEvent);
    const int closed = Count(front->OnAdClosedEvent);
    const int opening = Count(front->OnAdOpeningEvent);
    auto loads = [&] {
        return GetParam().interstitial ? network.InterstitialLoadCount() : network.RewardedLoadCount();
    };

    GetParam().show(*front);
    EXPECT_EQ(loads(), 0) << "the request waits for the next frame";
    Frame();
    EXPECT_EQ(loads(), 1);
    SettleLoad();
    EXPECT_EQ(loads(), 1);
    // The sum over both kinds is still 1, so the show did not ask for an ad of the other kind as
    // well.
    EXPECT_EQ(network.InterstitialLoadCount() + network.RewardedLoadCount(), 1);
    EXPECT_EQ(Seen(reward) + Seen(closed) + Seen(opening), 0);
    // An empty overlay means that no ad was drawn in place of the missing one.
    EXPECT_TRUE(ui.Overlay().Quads().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shows, AdsControllerNotReadyTest,
    ::testing::Values(
        NotReadyCase{"Interstitial", [](AdsController& f) { f.ShowInterstitialAd(false); }, true},
        NotReadyCase{"RewardedVideo", [](AdsController& f) { f.ShowRewardedVideoAd(); }, false}),
    [](const auto& info) { return std::string{info.param.name}; });

// Follows one interstitial from show to replacement. The close report takes two frames to reach
// the listeners: after the first, neither the event nor the new request may be visible; after the
// second, both must be. The later SettleLoad checks that neither happens a second time.
TEST_F(AdsControllerTest, ClosedInterstitialRaisesClosedOnceAndRequestsOneMoreAtTheNextFrame) {
    FillSlots();
    const int closed = Count(front->OnAdClosedEvent);
    const int opening = Count(front->OnAdOpeningEvent);
    front->ShowInterstitialAd(false);
    Settle();
    EXPECT_EQ(Seen(opening), 1);
    // Taken after the show because the set-up has already loaded an interstitial; the checks below
    // count only what closing adds.
    const int loadsBefore = network.InterstitialLoadCount();
    front->interstitialAd->Close();
    network.WaitUntilIdle();
    Frame();  // the close report reaches the main thread and is handed to the next frame
    EXPECT_EQ(Seen(closed), 0);
    EXPECT_EQ(network.InterstitialLoadCount(), loadsBefore);
    Frame();
    EXPECT_EQ(Seen(closed), 1);
    EXPECT_EQ(network.InterstitialLoadCount(), loadsBefore + 1);
    SettleLoad();
    EXPECT_EQ(Seen(closed), 1);
    EXPECT_EQ(network.InterstitialLoadCount(), loadsBefore + 1);
    EXPECT_TRUE(front->CanShowIntestitialAd());
    // The most recent request is the replacement's, so this checks that reloads carry the
    // targeting keyword too, and no other.
    EXPECT_EQ(network.LastRequest().keywords,
              std::vector<std::string>{std::string(AdsController::kTargetingKeyword)});
}

// Two panels share one reward event. Since DetachAll drops the first panel's handler, one reward
// must add just "second panel"; if handlers piled up, the list would hold both names.
TEST_F(AdsControllerTest, SecondRewardedCallerAloneIsRewarded) {
    FillSlots();
    std::vector<std::string> granted;
    // Each caller clears the event, adds its own handler, then shows.
    front->OnUserEarnedRewardEvent.DetachAll();
    front->OnUserEarnedRewardEvent.Attach([&] { granted.push_back("first panel"); });
    front->OnUserEarnedRewardEvent.DetachAll();
    front->OnUserEarnedRewardEvent.Attach([&] { granted.push_back("second panel"); });
    front->ShowRewardedVideoAd();
    // Outlasts the one-second video, so the reward is earned before the ad is closed. Closing
    // earlier would test a skipped video instead.
    Settle(1.1);
    front->rewardedAd->Close();
    Settle();
    EXPECT_EQ(granted, std::vector<std::string>{"second panel"});
}

// In this mode the ad loads normally, as the ASSERT_ confirms, and fails only when shown. Unlike a
// closed ad, it leads to no event and no replacement request.
TEST_F(AdsControllerTest, RewardedVideoThatFailsToShowRaisesNothing) {
    network.SetFillMode(AdFillMode::FailToShow);
    SetUpDone();
    ASSERT_TRUE(front->rewardedAd && front->rewardedAd->CanShowAd());
    const int reward = Count(front->OnUserEarnedRewardEvent);
    const int closed = Count(front->OnAdClosedEvent);
    const int loadsBefore = network.RewardedLoadCount();
    front->ShowRewardedVideoAd();
    // Waits as long as a successful video would need, so a wrongly raised reward would have
    // arrived by now.
    Settle(1.1);
    EXPECT_EQ(Seen(reward) + Seen(closed), 0);
    EXPECT_EQ(network.RewardedLoadCount(), loadsBefore) << "a failed show asks for nothing";
}

// With an interstitial ready, counters 0 and 1 keep the gate shut while 2 and 3 open it. The
// counter is static and outlives the front; the fixture's constructor sets it back to 2 for each
// test.
TEST_F(AdsControllerTest, ActivityGateOpensFromTwo) {
    FillSlots();
    for (int counter : {0, 1, 2, 3}) {
        AdsController::activityCounter = counter;
        EXPECT_EQ(front->CanShowIntestitialAdActivityCheck(), counter > 1) << "activityCounter " << counter;
    }
    // The counter is still 3 from the loop, so the refusal that follows can come only from the
    // destroyed ad.
    front->interstitialAd->Destroy();
    EXPECT_FALSE(front->CanShowIntestitialAdActivityCheck());
}

// Walks the top banner through empty, visible, hidden and shown again. Asking for the top right
// while it is visible leaves it at Top; the same call after HideTopBanner moves it and puts it
// back on screen.
TEST_F(AdsControllerTest, TopBannerMovesOnlyWhenHiddenFirst) {
    front->ShowTopBanner();  // empty slots do nothing
    front->ShowRectBanner();
    EXPECT_FALSE(front->isbannerVisible || front->isRectbannerVisible);

    SetUpDone();
    ASSERT_TRUE(front->isbannerVisible);
    front->ShowTopBanner();
    front->ShowBannerTopRight();
    EXPECT_EQ(front->bannerView->Position(), AdPosition::Top) << "a visible banner is not moved";
    front->HideTopBanner();
    EXPECT_FALSE(front->bannerView->IsOnScreen());
    front->ShowBannerTopRight();
    EXPECT_EQ(front->bannerView->Position(), AdPosition::TopRight);
    EXPECT_TRUE(front->bannerView->IsOnScreen());

    // The rectangle banner has kept its own state through all the top banner's moves, and its show
    // and hide act on it alone.
    EXPECT_FALSE(front->rectBannerView->IsOnScreen());
    front->ShowRectBanner();
    EXPECT_TRUE(front->rectBannerView->IsOnScreen());
    front->HideRectBanner();
    EXPECT_FALSE(front->rectBannerView->IsOnScreen());
}

struct PrefixCase {
    const char* name;
    GameMode mode;
    const char* sdkName;  // null: nothing reaches the analytics SDK
};

// Gives both analytics services a temporary folder of their own, so the tests can read back
// exactly the events that each one wrote.
class AdsControllerAnalyticsTest : public AdsControllerTest,
                                   public ::testing::WithParamInterface<PrefixCase> {
protected:
    AdsControllerAnalyticsTest() {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/breakwater-ads-XXXXXX";
        folder = mkdtemp(pattern);
        AnalyticsSdk::Of(engine).SetDataFolder(folder);
        EngineAnalytics::Of(engine).SetDataFolder(folder);
    }
    ~AdsControllerAnalyticsTest() override { std::filesystem::remove_all(folder); }

    // Expects one JSON object per line with a text "name". A file that was never created makes the
    // stream fail at once and gives an empty list, which is how "nothing was sent" is recognised.
    std::vector<std::string> Names(const char* relative) const {
        std::vector<std::string> names;
        std::ifstream in(folder / relative);
        for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    }

    std::filesystem::path folder;
};

// Setting app by hand skips the ad set-up. For "lvl_comp_4" the SDK must get "cr_lvl_comp_4" in
// the simple stunt mode, "gt_lvl_comp_4" in the GT one and nothing in the others, while the
// engine's service gets the bare name every time.
TEST_P(AdsControllerAnalyticsTest, PrefixesStuntModesForTheSdkAndSendsTheBareNameToTheEngine) {
    front->app = AnalyticsSdk::Of(engine).DefaultApp();
    front->LogEvent("lvl_comp_4", GetParam().mode);
    // The null check is needed because a std::string may not be built from a null pointer.
    const auto expected =
        GetParam().sdkName ? std::vector<std::string>{GetParam().sdkName} : std::vector<std::string>{};
    EXPECT_EQ(Names(AnalyticsSdk::kFileName), expected);
    EXPECT_EQ(Names(EngineAnalytics::kFileName), std::vector<std::string>{"lvl_comp_4"});
}

INSTANTIATE_TEST_SUITE_P(Modes, AdsControllerAnalyticsTest,
                         ::testing::Values(PrefixCase{"SimpleStunt", GameMode::SimpleStuntMode,
                                                      "cr_lvl_comp_4"},
                                           PrefixCase{"GTStunt", GameMode::GTStuntMode, "gt_lvl_comp_4"},
                                           PrefixCase{"Race", GameMode::multiplayer, nullptr},
                                           PrefixCase{"Parking", GameMode::Parking, nullptr}),
                         [](const auto& info) { return std::string{info.param.name}; });

// Uses the parameterised fixture without a parameter, so GetParam must not be called here. Events
// logged while app is empty are not kept for later: once it is set, the SDK's file holds only the
// third event.
TEST_F(AdsControllerAnalyticsTest, WithoutTheSdkReadyOnlyTheEngineServiceHearsEvents) {
    LogCapture log;
    front->LogEvent("lvl_start_3", GameMode::SimpleStuntMode);
    front->LogEvent("mainmenu");
    EXPECT_EQ(log.Count("Analytics not initialised"), 2);
    EXPECT_TRUE(Names(AnalyticsSdk::kFileName).empty());
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Names(EngineAnalytics::kFileName), (std::vector<std::string>{"lvl_start_3", "mainmenu"}));
    front->app = AnalyticsSdk::Of(engine).DefaultApp();
    front->LogEvent("main_menu");
    EXPECT_EQ(Names(AnalyticsSdk::kFileName), std::vector<std::string>{"main_menu"});
}

// A second front must remove its own object and leave the first as the instance. The single
// "Initialization complete." shows that the duplicate did not start the network again.
TEST_F(AdsControllerTest, FirstFrontStaysAndStartsTheNetworkOnce) {
    EXPECT_EQ(AdsController::Instance(), front);
    SceneObject& second = engine.CreateObject("Ads again");
    second.Add<AdsController>();
    LogCapture log;
    Settle(network.Settings().initialisationSeconds);
    EXPECT_EQ(AdsController::Instance(), front);
    EXPECT_EQ(engine.FindObject("Ads again"), nullptr);
    EXPECT_EQ(log.Count("Initialization complete."), 1);
    EXPECT_EQ(network.GetRequestConfiguration().childDirectedTreatment, -1);
    EXPECT_TRUE(network.PausesGameDuringFullScreenAds());
}

// The holder stays inactive until testAds is set. The unit names are checked without running a
// frame, so the swap has to happen during activation.
TEST_F(AdsControllerTest, TestAdsSwapInTheTestUnits) {
    SceneObject& holder = engine.CreateObject("Holder");
    holder.SetActive(false);
    auto* destroyed = front;
    // The first front must go before the new one wakes, or the new one would be removed as a
    // duplicate. The fixture's front pointer dangles from here on, so the rest uses testFront.
    engine.DestroyNow(destroyed->object());
    AdsController& testFront = holder.Add<AdsController>();
    testFront.testAds = true;
    holder.SetActive(true);
    EXPECT_EQ(testFront.BannerAdID, AdsController::kTestBannerAdID);
    EXPECT_EQ(testFront.RectBannerAdID, AdsController::kTestBannerAdID);
    EXPECT_EQ(testFront.interstitialAdID, AdsController::kTestInterstitialAdID);
    EXPECT_EQ(testFront.rewardedAdID, AdsController::kTestRewardedAdID);
}

}  // namespace
}  // namespace bw::test
