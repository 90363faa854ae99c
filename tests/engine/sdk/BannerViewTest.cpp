// Banners: shown once loaded unless hidden before, hidden and shown again, moved between corners.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SdkFixture.h"
#include "engine/sdk/BannerView.h"
#include "engine/ui/UiRect.h"

namespace bw::test {
namespace {

using BannerViewTest = SdkFixture;

// The y axis points up from the bottom edge, so a banner at the top sits at 800 - 50 = 750.
// Centred, x is (1280 - 320) / 2 = 480; at the right edge it is 1280 - 320 = 960.
struct PlaceCase {
    const char* name;
    AdPosition position;
    Vec2 expectedBottomLeft;  // pixels on the 1280x800 screen, for a 320x50 banner
};

class BannerPlaceTest : public SdkFixture, public ::testing::WithParamInterface<PlaceCase> {};

// The banner is loaded at the bottom right and moved afterwards, so the position must take effect
// on a banner already showing. The BottomRight row covers a move to the place it already has.
TEST_P(BannerPlaceTest, MovesToItsCorner) {
    auto banner = network.CreateBanner("unit", AdSize::Banner(), AdPosition::BottomRight);
    banner->Load({});
    SettleLoad();
    banner->SetPosition(GetParam().position);
    // The rectangle is read only after a frame has run with the new position.
    Frame();
    const Rect rect = banner->PictureRect()->ScreenRect();
    EXPECT_EQ(rect, (Rect{GetParam().expectedBottomLeft.x, GetParam().expectedBottomLeft.y, 320, 50}));
}

INSTANTIATE_TEST_SUITE_P(Corners, BannerPlaceTest,
                         ::testing::Values(PlaceCase{"Top", AdPosition::Top, {480, 750}},
                                           PlaceCase{"TopRight", AdPosition::TopRight, {960, 750}},
                                           PlaceCase{"BottomRight", AdPosition::BottomRight, {960, 0}}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(BannerViewTest, ShowsOnceLoadedAndHidesAndShowsAgain) {
    auto banner = network.CreateBanner("unit", AdSize::MediumRectangle(), AdPosition::BottomRight);
    int loads = 0;
    // Counting the calls, rather than setting a flag, also catches a load that is reported twice.
    banner->onLoaded = [&] { ++loads; };
    banner->Load({});
    // A single frame, without waiting out the load latency, looks at the time between the request
    // and its answer.
    Frame();
    EXPECT_TRUE(ui.Overlay().Quads().empty()) << "nothing to draw before the load";
    SettleLoad();
    EXPECT_EQ(loads, 1);
    // An ASSERT, since the next line indexes the list and must not run on an empty one. The 300
    // pixel wide banner then starts at 1280 - 300 = 980.
    ASSERT_EQ(ui.Overlay().Quads().size(), 1u);
    EXPECT_EQ(ui.Overlay().Quads()[0].screenRect, (Rect{980, 0, 300, 250}));

    banner->Hide();
    Frame();
    EXPECT_TRUE(ui.Overlay().Quads().empty());
    // Showing again needs just one frame and no second `Load`, so the loaded picture outlives
    // `Hide`.
    banner->Show();
    Frame();
    EXPECT_EQ(ui.Overlay().Quads().size(), 1u);
    banner->Destroy();
    Frame();
    EXPECT_TRUE(ui.Overlay().Quads().empty());
    // After `Destroy` the banner object can still be asked for its picture, and the answer is
    // null.
    EXPECT_EQ(banner->PictureRect(), nullptr);
}

// `Hide` comes between the request and its answer. The load must still complete, but its arrival
// must not undo the hiding, which is why loaded and on screen are checked apart.
TEST_F(BannerViewTest, HiddenWhileLoadingStaysHidden) {
    auto banner = network.CreateBanner("unit", AdSize::MediumRectangle(), AdPosition::BottomRight);
    banner->Load({});
    banner->Hide();
    SettleLoad();
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_FALSE(banner->IsOnScreen());
    EXPECT_TRUE(ui.Overlay().Quads().empty());
}

TEST_F(BannerViewTest, NoFillReportsAFailureAndShowsNothing) {
    // The mode is set before `Load`, so that the request already meets it.
    network.SetFillMode(AdFillMode::NoFill);
    auto banner = network.CreateBanner("unit", AdSize::Banner(), AdPosition::Top);
    std::string failure;
    banner->onLoadFailed = [&](const AdError& error) { failure = error.message; };
    banner->Load({});
    SettleLoad();
    // Only the presence of a message is checked, which leaves its wording free to change.
    EXPECT_FALSE(failure.empty());
    EXPECT_FALSE(banner->IsOnScreen());
    EXPECT_TRUE(ui.Overlay().Quads().empty());
}

}  // namespace
}  // namespace bw::test
