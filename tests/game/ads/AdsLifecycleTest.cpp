// The front's set-up after the network initialises: its timing, the quality object, the banners
// (the top one on screen, the rectangle one never by itself), a failed top banner, analytics.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsFixture.h"

namespace bw::test {
namespace {

using AdsLifecycleTest = AdsFixture;

// Records the simulated time at which each step is first seen. Eight waits of 0.15 s make 1.20 s:
// the quality object comes after one, the banners after two and three, the full-screen loads after
// four and five, analytics after seven and the final log line after eight.
TEST_F(AdsLifecycleTest, SetUpTakesEightWaitsInOrder) {
    LogCapture log;
    Initialised();
    ASSERT_EQ(log.Count("Initialization complete."), 1);
    const double start = engine.clock().Time();
    auto since = [&] { return engine.clock().Time() - start; };
    double qualityAt = -1, bannerAt = -1, rectAt = -1, interstitialAt = -1, rewardedAt = -1, analyticsAt = -1,
           doneAt = -1;
    // The two-second limit ends the loop if a step never happens. That step's time then stays at
    // -1 and fails its check below.
    while (since() < 2 && doneAt < 0) {
        Frame();
        // The test for a negative time keeps the first sighting; later frames would otherwise
        // overwrite it.
        if (qualityAt < 0 && quality->ActiveSelf()) qualityAt = since();
        if (bannerAt < 0 && front->bannerView) bannerAt = since();
        if (rectAt < 0 && front->rectBannerView) rectAt = since();
        if (interstitialAt < 0 && network.InterstitialLoadCount() == 1) interstitialAt = since();
        if (rewardedAt < 0 && network.RewardedLoadCount() == 1) rewardedAt = since();
        // Lets the analytics check finish within this frame, so its measured time depends on
        // simulated frames and not on how fast the machine is.
        AnalyticsSdk::Of(engine).WaitUntilIdle();
        if (analyticsAt < 0 && front->app) analyticsAt = since();
        if (log.Contains("full screen ad Initilized")) doneAt = since();
    }
    // Each step follows its predecessor by one 0.15 s wait (the start is the frame after the report).
    const double frame = Clock::kHeadlessFrameSeconds;
    // The tolerance is the number of waits plus two frames, since each wait can end only on a
    // frame and the lateness adds up: one wait allows three frames, eight allow ten.
    EXPECT_NEAR(qualityAt, 0.15, 3 * frame);
    EXPECT_NEAR(bannerAt, 0.30, 4 * frame);
    EXPECT_NEAR(rectAt, 0.45, 5 * frame);
    EXPECT_NEAR(interstitialAt, 0.60, 6 * frame);
    EXPECT_NEAR(rewardedAt, 0.75, 7 * frame);
    EXPECT_NEAR(analyticsAt, 1.05, 9 * frame);  // the check's answer is handed on at the next frame
    EXPECT_NEAR(doneAt, 1.20, 10 * frame);
    // The order is checked separately because the tolerances alone do not spell it out.
    EXPECT_LT(bannerAt, rectAt);
    EXPECT_LT(rewardedAt, analyticsAt);
    EXPECT_EQ(log.Count("full screen ad Initilized"), 1);
}

// Loading and showing are separate: both banners exist after the set-up, but only the top one is
// on screen.
TEST_F(AdsLifecycleTest, TopBannerShowsOnItsOwnAndTheRectangleNeverDoes) {
    int loaded = 0;
    front->OnAdLoadedEvent.Attach([&] { ++loaded; });
    SetUpDone();
    // The full-screen ads are ready as well by now, yet the event is expected just twice, so it
    // does not fire for every load.
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(front->bannerloaded);
    EXPECT_TRUE(front->isbannerVisible);
    EXPECT_TRUE(front->bannerView->IsOnScreen());
    EXPECT_EQ(front->bannerView->Position(), AdPosition::Top);
    EXPECT_FALSE(front->isRectbannerVisible);
    EXPECT_FALSE(front->rectBannerView->IsOnScreen());
    EXPECT_EQ(front->rectBannerView->Position(), AdPosition::BottomRight);
    Settle(30);
    EXPECT_FALSE(front->rectBannerView->IsOnScreen()) << "nothing but ShowRectBanner puts it up";
    front->ShowRectBanner();
    EXPECT_TRUE(front->rectBannerView->IsOnScreen());
    EXPECT_TRUE(front->CanShowIntestitialAd());
    EXPECT_TRUE(front->rewardedAd && front->rewardedAd->CanShowAd());
}

// The banner object exists even though its load failed, so it can still be asked whether it is on
// screen.
TEST_F(AdsLifecycleTest, FailedTopBannerLeavesBannerLoadedFalseForTheLaunch) {
    network.SetFillMode(AdFillMode::NoFill);
    int failed = 0;
    front->OnAdFailedToLoadEvent.Attach([&] { ++failed; });
    SetUpDone();
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(front->bannerloaded);
    EXPECT_FALSE(front->bannerView->IsOnScreen());
    EXPECT_FALSE(front->CanShowIntestitialAd());
    // From here a new request would succeed, so the unchanged state after a minute means that none
    // was made.
    network.SetFillMode(AdFillMode::Fill);
    Settle(60);
    EXPECT_FALSE(front->bannerloaded) << "a failed banner is not retried";
    EXPECT_EQ(network.InterstitialLoadCount(), 1) << "nor a failed interstitial, until a show asks";
}

TEST_F(AdsLifecycleTest, MissingAnalyticsDependenciesLeaveAppEmpty) {
    // Must come before the set-up, which is when the dependencies are checked.
    AnalyticsSdk::Of(engine).SetDependenciesAvailable(false);
    LogCapture log;
    SetUpDone();
    EXPECT_EQ(front->app, nullptr);
    EXPECT_EQ(log.Count("Could not resolve all analytics dependencies: UnavailableMissing"), 1);
}

}  // namespace
}  // namespace bw::test
