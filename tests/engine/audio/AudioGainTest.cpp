/*
 * Checks how loud a source ends up: its own volume times the master volume times the factors of
 * its mixer group's decibel parameters. The table changes these while a sound plays, runs one
 * frame, and reads the gain from both the source and the device's voice, so the calculation and
 * its delivery are both covered. Separate tests cover parameters that are unknown or out of range,
 * and a source whose group does not exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Gain.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/ClipOfSeconds.h"

namespace bw::test {
namespace {

struct GroupParameter {
    const char* name;
    float value;
    // Volume parameters scale the group's gain; one marked Other is stored but leaves the mix
    // alone, as the ReverbLevel row shows.
    MixerParameterUse use = MixerParameterUse::Volume;
};

struct GainCase {
    const char* name;
    float volume;
    float masterVolume;
    std::vector<GroupParameter> parameters;  // of the source's group "SFX"
    float gain;
};

class SourceGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(SourceGain, IsVolumeTimesMasterTimesTheGroupsDecibels) {
    const GainCase& c = GetParam();
    Engine engine;
    AudioSystem& audio = AudioSystem::Of(engine);
    AudioMixerGroup& sfx = audio.AddGroup("SFX");
    // Added at 0 dB, a factor of 1, so only the later SetFloat can move the gain.
    for (const auto& p : c.parameters) sfx.AddParameter(p.name, 0, p.use);
    AudioSource& source = engine.CreateObject("Car").Add<AudioSource>();
    source.clip = ClipOfSeconds(1.0);
    source.loop = true;
    source.mixerGroup = "SFX";
    source.Play();

    // Set while playing: the change must reach the voice at the end of the frame.
    source.volume = c.volume;
    audio.SetMasterVolume(c.masterVolume);
    for (const auto& p : c.parameters) ASSERT_TRUE(sfx.SetFloat(p.name, p.value));
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    EXPECT_NEAR(source.EffectiveGain(), c.gain, 1e-5);
    auto& device = dynamic_cast<NullAudioDevice&>(audio.Device());
    EXPECT_NEAR(device.Settings(source.Voice()).gain, c.gain, 1e-5);
}

// A value of d decibels is a factor of 10^(d/20): -20 gives 0.1, so 0.5 * 0.1 = 0.05, and -6 with
// -14 multiply to the same 0.1. At -80 the gain must be 0, not the 0.0001 of the formula, and +30
// is held at +20, a factor of 10. NaN compares false with everything, so a plain clamp can let it
// through; the row demands silence.
INSTANTIATE_TEST_SUITE_P(
    Table, SourceGain,
    ::testing::Values(GainCase{"Full", 1, 1, {}, 1}, GainCase{"HalfOfHalf", 0.5f, 0.5f, {}, 0.25f},
                      GainCase{"MasterMutes", 1, 0, {{"SFXVolume", 0}}, 0},
                      GainCase{"ZeroDecibelsChangesNothing", 0.8f, 1, {{"SFXVolume", 0}}, 0.8f},
                      GainCase{"MinusSixDecibelsIsAboutHalf", 1, 1, {{"SFXVolume", -6}}, 0.501187f},
                      GainCase{"MinusTwentyDecibelsIsATenth", 0.5f, 1, {{"SFXVolume", -20}}, 0.05f},
                      GainCase{
                          "VolumeParametersMultiply", 1, 1, {{"SFXVolume", -6}, {"EngineVolume", -14}}, 0.1f},
                      GainCase{"MinusEightyIsSilence", 1, 1, {{"SFXVolume", -80}}, 0},
                      GainCase{"BoostStopsAtPlusTwenty", 0.1f, 1, {{"SFXVolume", 30}}, 1.0f},
                      GainCase{"VolumesAreClampedToOne", 1.5f, 2, {}, 1},
                      GainCase{"NotANumberVolumeIsSilence", std::nanf(""), 1, {}, 0},
                      GainCase{"OtherParametersLeaveTheMixAlone",
                               1,
                               0.5f,
                               {{"ReverbLevel", -40, MixerParameterUse::Other}},
                               0.5f}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST(AudioMixerGroupTest, UnknownNamesAndBadValuesAnswerFalse) {
    AudioMixerGroup group("SFX");
    group.AddParameter("SFXVolume", -3);
    LogCapture log;
    // A marker value: a failed GetFloat must leave the caller's variable as it was.
    float value = 99;
    EXPECT_FALSE(group.GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 99);
    EXPECT_FALSE(group.SetFloat("MusicVolume", -10));
    EXPECT_TRUE(log.Contains("mixer group 'SFX' has no parameter 'MusicVolume'"));
    EXPECT_FALSE(group.SetFloat("SFXVolume", std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(group.GetFloat("SFXVolume", value));
    EXPECT_EQ(value, -3);
    // Too low is treated differently from not finite: -200 is accepted and raised to the silence
    // level, while infinity was refused and left -3 in place.
    ASSERT_TRUE(group.SetFloat("SFXVolume", -200));
    ASSERT_TRUE(group.GetFloat("SFXVolume", value));
    EXPECT_EQ(value, kSilenceDecibels);
}

TEST(AudioMixerGroupTest, ASourceNamingAMissingGroupPlaysOutsideAnyAndSaysSoOnce) {
    Engine engine;
    AudioSource& source = engine.CreateObject("Car").Add<AudioSource>();
    source.clip = ClipOfSeconds(1.0);
    source.mixerGroup = "Missing";
    source.volume = 0.5f;
    LogCapture log;
    source.Play();
    // The second call must not log the missing group again. With no group the source's own 0.5 is
    // the whole gain.
    source.Play();
    EXPECT_EQ(log.Count("there is no mixer group 'Missing'"), 1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.EffectiveGain(), 0.5f);
}

}  // namespace
}  // namespace bw::test
