// The real output on a machine without a sound card or sound server: OpenAL Soft's null driver
// mixes into nothing, so the device opens; if it still cannot, sound is off. Either way, nothing
// crashes and a playing source says it is playing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/ClipOfSeconds.h"
#include "tests/engine/audio/WavBytes.h"

namespace bw::test {
namespace {

int AudioLines(const LogCapture& log) {
    int count = 0;
    for (const LogLine& line : log.Lines()) count += line.text.starts_with("audio: ");
    return count;
}

TEST(RealOutput, OpensOrFallsBackAndPlays) {
    setenv("ALSOFT_DRIVERS", "null", 1);  // read by OpenAL Soft at its first call
    Engine engine;
    LogCapture log;
    AudioSystem& audio = AudioSystem::Install(engine, AudioOutput::Speakers);
    EXPECT_EQ(AudioLines(log), 1) << "one line says where the sound goes";

    AudioSource& source = engine.CreateObject("Horn").Add<AudioSource>();
    source.clip = ClipOfSeconds(2.0, 22050);
    source.Play();
    EXPECT_TRUE(source.IsPlaying()) << "device: " << audio.Device().Name();
    engine.RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSeconds(), 0);

    // The first clip is gone now, its buffer with it. A WAV file of 1 s, its samples
    // converted at its first play.
    std::string error;
    source.clip = AudioClip::Decode(
        WavBytes({.sampleRate = 8000, .data = std::vector<std::uint8_t>(2 * 8000, 0)}), error);
    ASSERT_TRUE(source.clip) << error;
    source.Play();
    engine.RunFrames(2);
    EXPECT_TRUE(source.IsPlaying());
    engine.Destroy(source.object());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

TEST(RealOutput, ThatCannotOpenFallsBackToSilenceWithOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: OpenAL reads its drivers once
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Engine engine;
            LogCapture log;
            AudioSystem& audio = AudioSystem::Install(engine, AudioOutput::Speakers);
            AudioSource& source = engine.CreateObject("Horn").Add<AudioSource>();
            source.clip = ClipOfSeconds(1.0);
            source.Play();
            engine.RunFor(0.5);
            const bool fellBack = !audio.Device().MakesSound() && AudioLines(log) == 1 &&
                                  log.Contains("audio: no audio output device could be opened; sound is off");
            std::exit(fellBack && source.IsPlaying() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace bw::test
