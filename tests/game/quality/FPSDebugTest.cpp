// The frame-rate read-out: its texts and rounding, its refresh times, its single life, and F3.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/RecordingServices.h"
#include "engine/ui/UiFixture.h"
#include "game/quality/FPSDebug.h"

namespace bw::test {
namespace {

using game::FPSDebug;

class FPSDebugTest : public UiFixture {
protected:
    FPSDebugTest() {
        // The switch is static, so a test that pressed F3 would otherwise leave the read-out on
        // for the next one.
        FPSDebug::show_ = false;
        engine.AddSystem(std::make_unique<RecordingServices>());
        debug = &engine.CreateObject("FPSDebug").Add<FPSDebug>();
    }

    /// Runs frames of `dt` real seconds until the first refresh; the text then shows that frame.
    std::string FirstText(float dt) {
        // The limit keeps a read-out that never refreshes from looping forever; the text then
        // comes back empty. The shortest frame used, 0.0005 s, needs about 1000 frames to fill the
        // first half second.
        for (int frame = 0; frame < 2000 && debug->Text().empty(); ++frame) engine.RunFrame(dt);
        return debug->Text();
    }

    FPSDebug* debug = nullptr;
};

struct FrameCase {
    const char* name;
    float frameSeconds;
    const char* text;
};

class FPSDebugFrameTest : public FPSDebugTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FPSDebugFrameTest, ShowsTheTimeAndRateOfOneFrame) {
    EXPECT_EQ(FirstText(GetParam().frameSeconds), GetParam().text);
}

// 1000 / 60 is 16.67 and rounds to 16.7. A whole number shows no decimal, and a value below one
// shows no leading zero, hence "20" and ".5".
INSTANTIATE_TEST_SUITE_P(Frames, FPSDebugFrameTest,
                         ::testing::Values(FrameCase{"SixtiethOfASecond", 1.0f / 60, "16.7 msf\n(60 FPS)"},
                                           FrameCase{"TwentyMilliseconds", 0.020f, "20 msf\n(50 FPS)"},
                                           FrameCase{"HalfAMillisecond", 0.0005f, ".5 msf\n(2000 FPS)"}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST(FPSDebugText, RoundsTheRateHalfToEven) {
    // The rate sits exactly on a half and goes to the even neighbour, so 60.5 gives 60 and 61.5
    // gives 62. The time comes from the unrounded rate: 1000 / 60.5 is 16.53, shown as 16.5.
    EXPECT_EQ(FPSDebug::DisplayText(60.5f), "16.5 msf\n(60 FPS)");
    EXPECT_EQ(FPSDebug::DisplayText(61.5f), "16.3 msf\n(62 FPS)");
    // The time's decimal follows other rules: a value that rounds to zero gives no text at all,
    // 0.25 goes up to .3 and not to the even .2, and 9.96 becomes 10 without ".0".
    EXPECT_EQ(FPSDebug::FormatOneOptionalDecimal(0.04), "");
    EXPECT_EQ(FPSDebug::FormatOneOptionalDecimal(0.25), ".3");
    EXPECT_EQ(FPSDebug::FormatOneOptionalDecimal(9.96), "10");
}

TEST_F(FPSDebugTest, RefreshesAfterHalfASecondThenEveryQuarter) {
    // Binary-exact frame times: four frames use up the first half second, two the next quarter.
    const std::vector<float> frames{0.125f, 0.125f, 0.125f, 0.125f, 0.0625f, 0.125f, 0.125f, 0.25f};
    std::vector<float> rates;
    for (float dt : frames) {
        engine.RunFrame(dt);
        rates.push_back(debug->Fps());
    }
    // The rate reads 60 until the first refresh. Four frames of 0.125 use up the half second, and
    // the fifth frame refreshes with its own rate, 1 / 0.0625 = 16. The next two use up the
    // quarter, and the last shows 1 / 0.25 = 4. Each figure is the rate of a single frame and not
    // an average.
    EXPECT_EQ(rates, (std::vector<float>{60, 60, 60, 60, 16, 16, 16, 4}));
}

TEST_F(FPSDebugTest, ASecondOneDestroysItselfAndTheFirstKeepsRunning) {
    // Lets the first read-out run before the second exists, so it is clear which of them came
    // first.
    Frame();
    SceneObject& later = engine.CreateObject("FPSDebug again");
    later.Add<FPSDebug>();
    Frame();
    EXPECT_EQ(engine.FindObject("FPSDebug again"), nullptr);
    EXPECT_EQ(FPSDebug::Instance(), debug);
    EXPECT_FALSE(FirstText(0.02f).empty());
}

TEST_F(FPSDebugTest, F3SwitchesTheReadoutAndItFollowsTheScreenSize) {
    // Makes sure there is a text to draw, so the empty overlay below means switched off and not
    // merely unrefreshed.
    FirstText(0.02f);
    EXPECT_TRUE(ui.Overlay().Quads().empty()) << "off unless the setting or F3 says so";
    script.PressKey(Key::F3);
    Frame();
    // Released before the second press, so that it counts as a new press and not as the key still
    // being held.
    script.ReleaseKey(Key::F3);
    ASSERT_FALSE(ui.Overlay().Quads().empty());
    EXPECT_EQ(ui.LabelMatrix(), (Vec2{1, 1})) << "the 1280x800 reference is this screen";
    // Half the reference in both directions, 640 / 1280 and 400 / 800, so the scale is 0.5 on each
    // axis.
    ui.SetScreenSize({640, 400});
    Frame();
    EXPECT_EQ(ui.LabelMatrix(), (Vec2{0.5f, 0.5f}));
    script.PressKey(Key::F3);
    Frame();
    EXPECT_TRUE(ui.Overlay().Quads().empty());
}

TEST_F(FPSDebugTest, StartsPacingAtSixtyOnEveryBlank) {
    auto& services = *engine.GetSystem<RecordingServices>();
    // A value other than the expected 1, so the check shows that the component changed it. It is
    // set after the component was added, so the change has to come in the first frame.
    services.SetVSyncCount(3);
    Frame();
    EXPECT_EQ(services.VSyncCount(), 1);
    EXPECT_EQ(services.TargetFrameRate(), 60);
}

}  // namespace
}  // namespace bw::test
