/*
 * Checks the flash of an image by running the engine for set times and reading the image's opacity
 * together with three counters. NewFlash creates the object from JSON and attaches the counters to
 * its notifications; the tests then start, replace, pause or stop a flash and compare. With the
 * default fields a cycle lasts two seconds, one up and one down, and the expected counts follow
 * from that. Opacities met in mid-flash are compared with a tolerance, those set outright are
 * compared as equal floats.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Key.h"
#include "engine/ui/UiImage.h"
#include "game/effects/FlashImage.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bw::game::test {
namespace {

// The tolerance covers about two frames, as 2 x 0.017 = 0.034.
constexpr float kFrameOfOpacity = 0.04f;  // a flash of 2 s from 0 to 1 moves ~0.017 per frame

// The counters belong to the fixture and so start from zero in each test.
class FlashImageTest : public EffectsFixture {
protected:
    /// A full-screen image with a FlashImage whose authored fields are `fieldsJson`; counts its
    /// notifications.
    FlashImage& NewFlash(const std::string& fieldsJson = "{}") {
        // The fields are spliced in as raw JSON, so the argument must be a complete object, braces
        // included.
        SceneObject& object = Spawn(R"({"object": {"name": "Flash", "components": [
            {"type": "UiImage"}, {"type": "FlashImage", "fields": )" +
                                    fieldsJson + "}]}}");
        FlashImage& flash = *object.Get<FlashImage>();
        // Attached once the object exists, so a cycle that starts during creation, as with
        // _loopOnEnable, is not counted.
        flash.OnStop.Attach([this] { ++stops; });
        flash.OnCycleStart.Attach([this] { ++cycleStarts; });
        flash.OnCycleComplete.Attach([this] { ++cycleCompletes; });
        return flash;
    }
    static float Opacity(const FlashImage& flash) { return flash.object().Get<UiImage>()->opacity; }

    int stops = 0, cycleStarts = 0, cycleCompletes = 0;
};

TEST_F(FlashImageTest, WithTheDefaultsAFlashRisesForOneSecondAndFallsForOne) {
    FlashImage& flash = NewFlash();
    flash.Flash();
    EXPECT_FLOAT_EQ(Opacity(flash), 0.0f) << "the rise starts at once";

    struct Sample {
        double atSeconds;
        float opacity;
    };
    double elapsed = 0;
    // The sample times count from the start of the flash, so each pass runs only the difference:
    // 0.5, 0.5, 0.5 and 0.6 s. The last sample lies past the two seconds, so the cycle is complete
    // when the counters are read.
    for (const Sample sample : {Sample{0.5, 0.5f}, Sample{1.0, 1.0f}, Sample{1.5, 0.5f}, Sample{2.1, 0.0f}}) {
        engine.RunFor(sample.atSeconds - elapsed);
        elapsed = sample.atSeconds;
        EXPECT_NEAR(Opacity(flash), sample.opacity, kFrameOfOpacity) << "at " << sample.atSeconds << " s";
    }
    EXPECT_EQ(cycleStarts, 1);
    EXPECT_EQ(cycleCompletes, 1);
}

class FlashPauseTest : public FlashImageTest, public ::testing::WithParamInterface<float> {};

// Stops the clock halfway up the rise, so an opacity that moved in either direction would show.
// The next half second at normal speed must then finish the rise.
TEST_P(FlashPauseTest, TheTimeScaleHoldsAFlashStill) {
    FlashImage& flash = NewFlash();
    flash.Flash();
    engine.RunFor(0.5);
    const float held = Opacity(flash);

    engine.clock().SetTimeScale(GetParam());
    engine.RunFor(5);
    EXPECT_FLOAT_EQ(Opacity(flash), held);
    EXPECT_EQ(cycleCompletes, 0);

    engine.clock().SetTimeScale(1);
    engine.RunFor(0.5);
    EXPECT_NEAR(Opacity(flash), 1.0f, kFrameOfOpacity) << "it goes on where it stood";
}

// At a scale of 1e-10, five seconds advance the flash by 5e-10 s, too little to change a float
// near 0.5. The paused case can therefore ask for the same opacity as the stopped one.
INSTANTIATE_TEST_SUITE_P(Scales, FlashPauseTest, ::testing::Values(0.0f, 1e-10f),
                         [](const auto& info) { return info.param == 0 ? "Stopped" : "Paused"; });

// Three different values keep the outcomes apart: a finished flash stays near the minimum of 0.2,
// and only the explicit stop brings back 0.6 and raises OnStop.
TEST_F(FlashImageTest, ASingleFlashRestsNearItsMinimumUntilStopFlashLoopRestoresTheRestingOpacity) {
    FlashImage& flash = NewFlash(R"({"_startingAlpha": 0.6, "_minAlpha": 0.2, "_maxAlpha": 0.9})");
    EXPECT_FLOAT_EQ(Opacity(flash), 0.6f) << "set when the object is created";

    flash.Flash();
    engine.RunFor(3);
    EXPECT_NEAR(Opacity(flash), 0.2f, kFrameOfOpacity);
    EXPECT_EQ(stops, 0);

    flash.StopFlashLoop();
    EXPECT_FLOAT_EQ(Opacity(flash), 0.6f);
    EXPECT_EQ(stops, 1);
}

TEST_F(FlashImageTest, FlashDuringALoopEndsTheLoopWithoutOnStopOrOnCycleComplete) {
    FlashImage& flash = NewFlash();
    flash.StartFlashLoop();
    // The first cycle ends at 2 s and the second begins there, which gives two starts and one
    // completion.
    engine.RunFor(2.5);  // one whole cycle and half a rise
    ASSERT_EQ(cycleStarts, 2);
    ASSERT_EQ(cycleCompletes, 1);

    flash.Flash();
    EXPECT_EQ(cycleStarts, 3) << "the new flash begins at once";
    EXPECT_EQ(cycleCompletes, 1) << "the replaced cycle ends without a word";
    EXPECT_FLOAT_EQ(Opacity(flash), 0.0f);

    // Long enough for three cycles, so a loop that had survived would show up as extra starts.
    engine.RunFor(6);
    EXPECT_EQ(cycleStarts, 3) << "only the one flash ran";
    EXPECT_EQ(cycleCompletes, 2);
    EXPECT_EQ(stops, 0);
}

// The listener calls StopFlashLoop from within the notification, at the point between two cycles.
// The stop must hold there: over 6 s a loop that carried on would start three or four cycles
// instead of one.
TEST_F(FlashImageTest, AListenerThatStopsTheLoopAtACycleEndStopsItForGood) {
    FlashImage& flash = NewFlash(R"({"_startingAlpha": 0.6})");
    flash.OnCycleComplete.Attach([&flash] { flash.StopFlashLoop(); });
    flash.StartFlashLoop();
    engine.RunFor(6);

    EXPECT_EQ(cycleStarts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(Opacity(flash), 0.6f);
}

TEST_F(FlashImageTest, DeactivationWithLoopOnEnableRestoresTheRestingOpacityAndRaisesOnStop) {
    FlashImage& flash = NewFlash(R"({"_loopOnEnable": true, "_startingAlpha": 0.6})");
    engine.RunFor(0.5);
    ASSERT_NEAR(Opacity(flash), 0.5f, kFrameOfOpacity) << "the loop starts with the object";

    flash.object().SetActive(false);
    EXPECT_FLOAT_EQ(Opacity(flash), 0.6f);
    EXPECT_EQ(stops, 1);

    flash.object().SetActive(true);
    // The counter shows 1 and not 2, because the first start came before NewFlash attached it.
    EXPECT_EQ(cycleStarts, 1) << "and again with every activation";
}

// Without _loopOnEnable the opacity stays where the loop left it, no OnStop is raised, and
// activating the object again does not resume the loop.
TEST_F(FlashImageTest, DeactivationWithoutLoopOnEnableJustEndsTheRunningLoop) {
    FlashImage& flash = NewFlash(R"({"_startingAlpha": 0.6})");
    flash.StartFlashLoop();
    engine.RunFor(0.5);
    const float left = Opacity(flash);

    flash.object().SetActive(false);
    flash.object().SetActive(true);
    engine.RunFor(3);
    EXPECT_FLOAT_EQ(Opacity(flash), left);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(cycleStarts, 1);
}

// The loop is started first: once Flash has set the sound playing, silence could no longer be
// checked.
TEST_F(FlashImageTest, OnlyFlashPlaysTheFlashSound) {
    AudioSource& sound = FlashSoundRegistry();
    FlashImage& flash = NewFlash();

    flash.StartFlashLoop();
    EXPECT_FALSE(sound.IsPlaying()) << "the loop is silent";
    flash.Flash();
    EXPECT_TRUE(sound.IsPlaying());
}

TEST_F(FlashImageTest, WithoutASoundRegistryFlashStillFlashes) {
    FlashImage& flash = NewFlash();
    flash.Flash();
    engine.RunFor(0.5);
    EXPECT_NEAR(Opacity(flash), 0.5f, kFrameOfOpacity);
}

// The flash is started by the key alone, with no call from the test.
TEST_F(FlashImageTest, TheKeyOFlashes) {
    NewFlash();
    script.PressKey(Key::O);
    Frame();
    EXPECT_EQ(cycleStarts, 1);
}

// The length is raised to 0 and the opacities are limited to 0 and 1. With no length neither Flash
// nor the loop begins a cycle.
TEST_F(FlashImageTest, AuthoredValuesAreBroughtIntoRangeAndAFlashOfNoLengthDoesNothing) {
    FlashImage& flash = NewFlash(R"({"_secondsForOneFlash": -1, "_minAlpha": -0.5, "_maxAlpha": 1.5})");
    EXPECT_FLOAT_EQ(flash.SecondsForOneFlash(), 0.0f);
    EXPECT_FLOAT_EQ(flash.MinAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(flash.MaxAlpha(), 1.0f);

    // The registry is there so that silence means the flash was refused, not that there was no
    // sound to play.
    AudioSource& sound = FlashSoundRegistry();
    flash.Flash();
    flash.StartFlashLoop();
    EXPECT_EQ(cycleStarts, 0);
    EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace bw::game::test
