// Loads per fill mode, the latency of reports and their hand-over to the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"

namespace bw::test {
namespace {

// One row per fill mode. `opens` counts only where `loads` is true, because the test stops early
// when no ad arrives.
struct FillCase {
    const char* name;
    AdFillMode mode;
    bool loads;  // an ad arrives
    bool opens;  // showing it opens it (else it reports a failure to show)
};

// The fixture already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class AdNetworkFillTest : public SdkFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdNetworkFillTest, InterstitialLoadsAndShowsAsTheFillModeSays) {
    const FillCase& c = GetParam();
    network.SetFillMode(c.mode);
    std::shared_ptr<InterstitialAd> loaded;
    std::optional<AdError> loadError;
    // The callback captures locals by reference. That works because the report is delivered within
    // `SettleLoad`, while they are still in scope.
    network.LoadInterstitial("unit", {},
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
                                 loaded = std::move(ad);
                                 loadError = std::move(error);
                             });
    SettleLoad();

    // Exactly one of ad and error must arrive: each is compared with the same flag, one of them
    // negated.
    ASSERT_EQ(loaded != nullptr, c.loads);
    EXPECT_EQ(loadError.has_value(), !c.loads);
    if (!loaded) return;
    EXPECT_TRUE(loaded->CanShowAd());

    int opened = 0, failed = 0;
    // The handlers are set before `Show`, so that neither outcome can be reported while nobody
    // listens.
    loaded->onOpened = [&] { ++opened; };
    loaded->onFailedToShow = [&](const AdError&) { ++failed; };
    loaded->Show();
    Settle();
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    EXPECT_EQ(failed, c.opens ? 0 : 1);
    EXPECT_EQ(loaded->IsShowing(), c.opens);
    // Compared with `View()` rather than just with null, so that one line serves both the show
    // that opens and the one that fails.
    EXPECT_EQ(network.ShownFullScreenAd(), loaded->View()) << "the network knows the ad on screen";
    EXPECT_FALSE(loaded->CanShowAd()) << "an ad shows once";
    // `Destroy` is followed by another `Settle`, and only then is the network expected to have let
    // go of the ad.
    loaded->Destroy();
    Settle();
    EXPECT_EQ(network.ShownFullScreenAd(), nullptr) << "and forgets it once it is gone";
}

TEST_P(AdNetworkFillTest, RewardedLoadsAsTheFillModeSays) {
    const FillCase& c = GetParam();
    network.SetFillMode(c.mode);
    std::shared_ptr<RewardedAd> loaded;
    network.LoadRewarded(
        "unit", {}, [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    SettleLoad();
    EXPECT_EQ(loaded != nullptr, c.loads);
    // The count is 1 in every mode, also when nothing fills, so it counts requests and not
    // delivered ads.
    EXPECT_EQ(network.RewardedLoadCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, AdNetworkFillTest,
                         ::testing::Values(FillCase{"fill", AdFillMode::Fill, true, true},
                                           FillCase{"nofill", AdFillMode::NoFill, false, false},
                                           FillCase{"fail", AdFillMode::FailToShow, true, false}),
                         [](const auto& info) { return std::string{info.param.name}; });

using AdNetworkTest = SdkFixture;

TEST_F(AdNetworkTest, ReportsReachTheMainThreadOnlyWhenAFrameDrainsThem) {
    // With no initialisation delay the report is due at once, so only the missing frame can be
    // holding it back.
    Tune([](AdNetworkSettings& s) { s.initialisationSeconds = 0; });
    const auto mainThread = std::this_thread::get_id();
    int completions = 0;
    std::thread::id reportedOn;
    network.Initialize([&] {
        ++completions;
        reportedOn = std::this_thread::get_id();
    });
    // Once this returns the network thread has done its part, so a count still at zero shows that
    // the report is queued and not called directly.
    network.WaitUntilIdle();
    EXPECT_EQ(completions, 0) << "the network thread must not call the game itself";
    Frame();
    EXPECT_EQ(completions, 1);
    // Matching thread ids prove that the callback ran inside `Frame()` on the test's own thread.
    EXPECT_EQ(reportedOn, mainThread);
    EXPECT_TRUE(network.IsInitialized());
}

TEST_F(AdNetworkTest, LoadReportWaitsForTheLatencyOnUnscaledTime) {
    Tune([](AdNetworkSettings& s) { s.loadLatencySeconds = 0.5f; });
    // At scale 0 scaled time stands still, so a latency measured on it would never run out.
    engine.clock().SetTimeScale(0);  // a paused game still gets its ads
    bool reported = false;
    network.LoadInterstitial("unit", {}, [&](auto, auto) { reported = true; });
    // Lets the network thread deal with the request before any frame runs, so that thread
    // scheduling does not shift the measured time.
    network.WaitUntilIdle();
    engine.RunFor(0.4);
    EXPECT_FALSE(reported);
    // 0.4 seconds is short of the 0.5 second latency; 0.4 + 0.15 = 0.55 is just past it.
    engine.RunFor(0.15);
    EXPECT_TRUE(reported);
}

TEST_F(AdNetworkTest, RunAtNextFrameRunsOnceInTheNextFrame) {
    int runs = 0;
    network.RunAtNextFrame([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frame();
    // The second frame is there to catch a callback that stays queued and runs again.
    Frame();
    EXPECT_EQ(runs, 1);
}

TEST(AdFillModeTest, ParsesTheRunnerSettingAndFallsBackOnAnythingElse) {
    EXPECT_EQ(ParseAdFillMode("fill"), AdFillMode::Fill);
    EXPECT_EQ(ParseAdFillMode("nofill"), AdFillMode::NoFill);
    EXPECT_EQ(ParseAdFillMode("fail"), AdFillMode::FailToShow);
    LogCapture log;
    // The second argument is what an unknown word falls back to. It differs from Fill here, so a
    // parser that ignored it and chose Fill would be caught.
    EXPECT_EQ(ParseAdFillMode("sometimes", AdFillMode::NoFill), AdFillMode::NoFill);
    EXPECT_TRUE(log.Contains("unknown ad fill mode 'sometimes'"));
}

}  // namespace
}  // namespace bw::test
