// The in-house promotion widgets: the slider's slots by parity, its real-time tweens and its
// game-time schedule, its tap; the link button, the event log target, the free-coins panel's
// close and the self-removing object.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/UiFixture.h"
#include "game/promotions/CustomEventsCallBack.h"
#include "game/promotions/InhouseAd.h"
#include "game/promotions/InhouseAdSlider.h"
#include "game/promotions/WatchVideoADFreeCoins.h"
#include "game/promotions/des.h"

namespace bw::test {
namespace {

using game::InhouseAdSlider;

// Builds each widget by hand on a small canvas and drives it with taps and simulated time.
// RecordingServices keeps the addresses that would be opened, and the tests read them from there.
class InhouseWidgetsTest : public UiFixture {
protected:
    // The engine owns the services; the pointer is kept only to read the recorded calls.
    InhouseWidgetsTest() { services = &engine.AddSystem(std::make_unique<RecordingServices>()); }

    /// A 300x150 slider at (100, 100) whose pictures rest at x 0 and wait at x 400.
    InhouseAdSlider& Slider(int promotions) {
        SceneObject& canvas = AddCanvas("Canvas");
        SceneObject& root = AddRect(canvas, "Slider", {100, 100, 300, 150});
        // Kept inactive until the positions, images and promotions are all in place. Activating it
        // at the end starts the slider with a complete setup.
        root.SetActive(false);
        root.Add<UiImage>();
        root.Add<UiButton>();
        auto& slider = root.Add<InhouseAdSlider>();
        slider.adDisplayedPosition = AddRect(root, "Shown", {0, 0, 300, 150}).Get<UiRect>();
        // Offset by 400 against a width of 300, so a waiting picture does not overlap the shown
        // place.
        slider.adStartPosition = AddRect(root, "Waiting", {400, 0, 300, 150}).Get<UiRect>();
        for (const char* name : {"First", "Second"}) {
            // The first pass finds firstImage empty and fills it; the second finds it set and
            // fills secondImage.
            UiImage& image = AddImage(root, name, {400, 0, 300, 150});
            image.object().SetActive(false);
            (slider.firstImage ? slider.secondImage : slider.firstImage) = &image;
        }
        for (int i = 0; i < promotions; ++i) {
            // Each promotion has its own texture, and its link ends in its index, so a test can
            // tell from either which one is shown.
            pictures.push_back(std::make_shared<Texture>(Image{1, 1, {std::uint8_t(i), 0, 0, 255}}));
            slider.inhouseads.push_back({"promo " + std::to_string(i), pictures.back(),
                                         "https://store.breakwater.example/apps/" + std::to_string(i)});
        }
        root.SetActive(true);
        return slider;
    }
    // Reads the offset within the slider, not the screen position, so results compare directly
    // with 0 and 400.
    static float X(const Handle<UiImage>& image) { return image->object().Get<UiRect>()->offset.x; }

    RecordingServices* services = nullptr;
    std::vector<std::shared_ptr<Texture>> pictures;
};

// The 13.1 s cover two changes at 5 s intervals. With a single promotion each change brings back
// index 0, which is even and belongs to the first slot, so nothing slides or fades.
TEST_F(InhouseWidgetsTest, OnePromotionShowsOnTheFirstSlotAndStaysThere) {
    InhouseAdSlider& slider = Slider(1);
    engine.RunFor(1.1);
    EXPECT_EQ(slider.firstImage->texture, pictures[0]);
    EXPECT_FLOAT_EQ(X(slider.firstImage), 0) << "slid in within a second";
    engine.RunFor(12);
    EXPECT_EQ(slider.firstImage->texture, pictures[0]);
    EXPECT_FLOAT_EQ(X(slider.firstImage), 0);
    EXPECT_FLOAT_EQ(slider.firstImage->Opacity(), 1);
    EXPECT_FALSE(slider.secondImage->object().ActiveSelf()) << "the second slot never comes in";
    EXPECT_EQ(slider.adurl, "https://store.breakwater.example/apps/0");
}

// An even index goes to the first slot and an odd one to the second. Pictures 0, 1 and 2
// alternate, but after 2 the list wraps to 0, which is even too, so the same slot is used twice
// running and only its texture changes.
TEST_F(InhouseWidgetsTest, ThreePromotionsAlternateSlotsByParityAndTheFourthReplacesInPlace) {
    InhouseAdSlider& slider = Slider(3);
    engine.RunFor(1.1);
    EXPECT_EQ(slider.firstImage->texture, pictures[0]);
    engine.RunFor(5);  // 6.1 s: picture 1 came in at 5 s on the second slot; the first is fading out
    EXPECT_EQ(slider.secondImage->texture, pictures[1]);
    EXPECT_FLOAT_EQ(X(slider.secondImage), 0);
    EXPECT_LT(slider.firstImage->Opacity(), 1);
    engine.RunFor(2);  // the fade has ended: the first slot waits off to the side again
    EXPECT_FLOAT_EQ(slider.firstImage->Opacity(), 0);
    EXPECT_FLOAT_EQ(X(slider.firstImage), 400);
    engine.RunFor(3);  // 11.1 s: picture 2 on the first slot
    EXPECT_EQ(slider.firstImage->texture, pictures[2]);
    engine.RunFor(4.9);  // 16 s, just after picture 0 came back: on the first slot, already in place
    EXPECT_EQ(slider.firstImage->texture, pictures[0]);
    EXPECT_FLOAT_EQ(X(slider.firstImage), 0) << "no slide: the slot follows the parity only";
    // currentAdNo is the index that comes next, so it reads 1 while picture 0 shows.
    EXPECT_EQ(slider.currentAdNo, 1);
}

TEST_F(InhouseWidgetsTest, APausedGameHoldsTheScheduleButNotTheSlide) {
    InhouseAdSlider& slider = Slider(3);
    // Stopped before the first run, so the whole slide has to happen with game time at a
    // standstill.
    engine.clock().SetTimeScale(0);
    engine.RunFor(1.1);
    EXPECT_FLOAT_EQ(X(slider.firstImage), 0) << "the slide runs on real time";
    // Ten seconds would bring two changes at normal speed. With the scale back at 1, five seconds
    // bring exactly one, and the next index goes from 1 to 2.
    engine.RunFor(10);
    EXPECT_EQ(slider.currentAdNo, 1) << "the next promotion waits for game time";
    engine.clock().SetTimeScale(1);
    engine.RunFor(5);
    EXPECT_EQ(slider.currentAdNo, 2);
}

TEST_F(InhouseWidgetsTest, ATapOpensTheShownPromotionsLink) {
    Slider(3);
    engine.RunFor(5.5);
    services->ClearCalls();
    // The middle of the slider: 100 + 150 across and 100 + 75 up. The button sits on the slider's
    // root, so the tap counts for whichever slot is showing; at 5.5 s that is promotion 1.
    Tap({250, 175});
    ASSERT_EQ(services->Calls().size(), 1u);
    EXPECT_EQ(services->Calls()[0].argument, "https://store.breakwater.example/apps/1");
}

TEST_F(InhouseWidgetsTest, LinkButtonOpensItsAddressButNeverAnEmptyOne) {
    SceneObject& canvas = AddCanvas("Canvas");
    UiButton& button = AddButton(canvas, "Link", {10, 10, 100, 50});
    auto& link = button.object().Add<game::InhouseAd>();
    Frame();
    // Tapped before an address is set. Together with the direct call that passes an empty string,
    // it must leave the services without a call.
    Tap({50, 30});
    link.OpenInhouseAds("");
    EXPECT_TRUE(services->Calls().empty());
    link.address = "https://store.breakwater.example/publisher";
    Tap({50, 30});
    ASSERT_EQ(services->Calls().size(), 1u);
    EXPECT_EQ(services->Calls()[0].argument, link.address);
}

TEST_F(InhouseWidgetsTest, SmallHelpersLogHideAndRemove) {
    LogCapture log;
    engine.CreateObject("Events").Add<game::CustomEventsCallBack>().EvenCallBack("rated");
    EXPECT_TRUE(log.ContainsExactly("Event Logged with string :rated"));

    SceneObject& panel = engine.CreateObject("FreeCoins");
    // Hiding only deactivates the panel; the object still exists, unlike the one below, which
    // removes itself.
    panel.Add<game::WatchVideoADFreeCoins>().HideThisPanel();
    EXPECT_FALSE(panel.ActiveSelf());

    engine.CreateObject("Short-lived").Add<game::des>();
    engine.clock().SetTimeScale(0.5f);
    // At half speed 3.9 s make 1.95 s of game time, just short of the 2 s limit, and the next 0.2
    // s bring it to 2.05 s.
    engine.RunFor(3.9);
    EXPECT_NE(engine.FindObject("Short-lived"), nullptr) << "2 s of game time is 4 s at half speed";
    engine.RunFor(0.2);
    EXPECT_EQ(engine.FindObject("Short-lived"), nullptr);
}

}  // namespace
}  // namespace bw::test
