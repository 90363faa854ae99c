// A rewarded ad grants its reward only when watched to the end; the close button ends any show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "engine/ui/UiRect.h"

namespace bw::test {
namespace {

// Handlers append to one shared list, so a test compares the order of events as well as which ones
// came.
class RewardedAdTest : public SdkFixture {
protected:
    std::vector<std::string> reports;

    // Loads an ad of either kind and hooks up its handlers. It returns null when the load brings
    // nothing, so callers assert on the result before using it.
    template <class Ad>
    std::shared_ptr<Ad> Loaded() {
        std::shared_ptr<Ad> loaded;
        auto onLoaded = [&](std::shared_ptr<Ad> ad, auto) { loaded = std::move(ad); };
        // The branch has to be chosen at compile time: the callback takes a pointer to one kind of
        // ad, and the other load call would not accept it.
        if constexpr (std::is_same_v<Ad, RewardedAd>)
            network.LoadRewarded("unit", {}, onLoaded);
        else
            network.LoadInterstitial("unit", {}, onLoaded);
        SettleLoad();
        if (loaded) {
            loaded->onOpened = [this] { reports.push_back("opened"); };
            loaded->onClosed = [this] { reports.push_back("closed"); };
        }
        return loaded;
    }
    // The amount is cut to a whole number for the report, so 25 reads "reward 25". The `Settle`
    // here already runs at least one frame of the ad.
    void ShowRewarded(RewardedAd& ad) {
        ad.Show([this](const AdReward& reward) {
            reports.push_back("reward " + std::to_string(int(reward.amount)));
        });
        Settle();
    }
    // Taps the middle of the close button as a player would, going through input rather than
    // calling `Close`. The ASSERT leaves only this helper, not the test that called it.
    void TapClose(const FullScreenAd& ad) {
        ASSERT_NE(ad.View(), nullptr);
        const Rect button = UiRect::ScreenRectOf(*ad.View()->CloseButton());
        Tap({button.x + button.width / 2, button.y + button.height / 2});
        Settle();
    }
};

TEST_F(RewardedAdTest, WatchedToTheEndGrantsTheRewardBeforeClosing) {
    Tune([](AdNetworkSettings& s) {
        s.rewardedLengthSeconds = 3;
        s.reward = {"coins", 25};
    });
    auto ad = Loaded<RewardedAd>();
    ASSERT_TRUE(ad);
    ShowRewarded(*ad);
    // Goes 0.1 seconds past the 3 second length, so that rounding in the frame count cannot leave
    // the ad unfinished.
    Settle(3.1);
    EXPECT_EQ(ad->View()->SecondsLeft(), 0);
    TapClose(*ad);
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "reward 25", "closed"}));
    EXPECT_FALSE(ad->IsShowing());
}

TEST_F(RewardedAdTest, ClosedEarlyGrantsNothing) {
    Tune([](AdNetworkSettings& s) { s.rewardedLengthSeconds = 3; });
    auto ad = Loaded<RewardedAd>();
    ASSERT_TRUE(ad);
    ShowRewarded(*ad);
    // Stopping at 2.5 of 3 seconds leaves room for the extra frames the helpers run before the
    // tap.
    Settle(2.5);
    TapClose(*ad);
    Settle(1);  // past the length: a closed ad must not count on
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(RewardedAdTest, InterstitialClosesOnlyAfterItsCountdown) {
    Tune([](AdNetworkSettings& s) { s.interstitialCountdownSeconds = 2; });
    auto ad = Loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    ad->Show();
    Settle(1);
    EXPECT_FALSE(ad->View()->CanClose());
    // Calls `Close` directly, so the refusal is shown to lie in the ad itself and not just in a
    // missing button.
    ad->Close();
    Settle();
    EXPECT_TRUE(ad->IsShowing()) << "no way out before the countdown ends";
    // 1 + 1.1 seconds is past the 2 second countdown, and now the tap must work.
    Settle(1.1);
    TapClose(*ad);
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(RewardedAdTest, AutoCloseEndsAWatchedAdWithoutAPlayer) {
    Tune([](AdNetworkSettings& s) {
        s.rewardedLengthSeconds = 1;
        s.autoCloseSeconds = 0.5f;
    });
    auto ad = Loaded<RewardedAd>();
    ASSERT_TRUE(ad);
    ShowRewarded(*ad);
    Settle(1.1);
    EXPECT_TRUE(ad->IsShowing());
    // The ad is watched through after 1 second and closes itself 0.5 later, at about 1.5. It is
    // still up at 1.1 and gone by 1.6.
    Settle(0.5);
    // The test does not tune the reward, so the 10 comes from the network's default settings.
    EXPECT_EQ(reports, (std::vector<std::string>{"opened", "reward 10", "closed"}));
}

TEST_F(RewardedAdTest, FullScreenAdCoversTheScreenAboveEverything) {
    auto ad = Loaded<InterstitialAd>();
    ASSERT_TRUE(ad);
    ad->Show();
    Settle();
    ASSERT_FALSE(ui.Overlay().Quads().empty());
    // The first quad in the overlay's list has to fill the whole screen, and the line after next
    // requires it to carry a texture.
    const Rect picture = ui.Overlay().Quads().front().screenRect;
    EXPECT_EQ(picture, (Rect{0, 0, ui.ScreenSize().x, ui.ScreenSize().y}));
    EXPECT_NE(ui.Overlay().Quads().front().texture, nullptr);
}

}  // namespace
}  // namespace bw::test
