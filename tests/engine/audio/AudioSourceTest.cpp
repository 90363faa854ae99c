/*
 * Checks when an AudioSource can be heard, from Play through pause, stop and destruction, and how
 * a scene document fills one in. The tests run the engine for a set time and compare the source's
 * place in its clip with that time; where the voice itself matters, they ask the null device.
 * AudioSourceTest supplies the engine and ready-made sources, and the parameterised suites build
 * on it. AudioSourceDocument loads its source from JSON instead and also reads the log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/ClipOfSeconds.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

constexpr double kFrame = Clock::kHeadlessFrameSeconds;

class AudioSourceTest : public ::testing::Test {
protected:
    /// A one-second clip on a source that waits to be told to play.
    AudioSource& NewSource(SceneObject* parent = nullptr) {
        // The source lives with its scene object, so the returned reference ends when that object
        // is destroyed.
        AudioSource& source = engine.CreateObject("Horn", parent).Add<AudioSource>();
        source.playOnActivation = false;
        source.clip = ClipOfSeconds(1.0);
        return source;
    }
    // Casting to a reference throws if the engine runs on another kind of device, so a wrong setup
    // fails at once.
    NullAudioDevice& Device() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Of(engine).Device()); }

    Engine engine;
};

struct PlayCase {
    const char* name;
    float pitch;
    bool loop;
    double runSeconds;
    bool playing;
    double timeSeconds;  // into the one-second clip
};

class PlayTime : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTime, FollowsTheClockAtThePitchsRate) {
    const PlayCase& c = GetParam();
    AudioSource& source = NewSource();
    source.pitch = c.pitch;
    source.loop = c.loop;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFor(c.runSeconds);
    EXPECT_EQ(source.IsPlaying(), c.playing);
    EXPECT_NEAR(source.TimeSeconds(), c.timeSeconds, 1e-3);
}

// The expected place is run time times pitch, so 1.9 * 0.5 = 0.95. A loop wraps it at the clip's
// one second: 2.25 becomes 0.25, and 1.0 * 1.5 becomes 0.5. Without a loop, passing the end stops
// the sound and rewinds it to 0, as 0.55 * 2 = 1.1 does. The rows that end run slightly past the
// end, so rounding to whole frames does not decide them.
INSTANTIATE_TEST_SUITE_P(Table, PlayTime,
                         ::testing::Values(PlayCase{"Halfway", 1, false, 0.5, true, 0.5},
                                           PlayCase{"OverAndRewound", 1, false, 1.05, false, 0},
                                           PlayCase{"DoublePitchCoversTwice", 2, false, 0.25, true, 0.5},
                                           PlayCase{"DoublePitchOverAtHalfTime", 2, false, 0.55, false, 0},
                                           PlayCase{"HalfPitchStillGoing", 0.5f, false, 1.9, true, 0.95},
                                           PlayCase{"LoopWrapsAround", 1, true, 2.25, true, 0.25},
                                           PlayCase{"LoopAtOneAndAHalf", 1.5f, true, 1.0, true, 0.5}),
                         [](const auto& i) { return std::string{i.param.name}; });

class PlayEnd : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

// Finds the end by stepping one frame at a time: pitch 0.5 should take 2 s and pitch 1.25 should
// take 0.8 s. The end is seen only between frames, hence the tolerance of one frame.
TEST_P(PlayEnd, ComesAtLengthOverPitch) {
    AudioSource& source = NewSource();
    source.pitch = GetParam();
    source.Play();
    int frames = 0;
    // The cap keeps a sound that never ends from hanging the test.
    while (source.IsPlaying() && frames < 1000) {
        engine.RunFrame(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 1.0 / GetParam(), kFrame);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PlayEnd, ::testing::Values(0.5f, 1.0f, 1.25f, 3.0f));

TEST_F(AudioSourceTest, PlaysOnRealTimeThroughATimeScalePause) {
    AudioSource& source = NewSource();
    source.Play();
    // Scaled time now moves only 0.5 * 1e-10 s during the run, so a place of 0.5 s can come only
    // from real time.
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(0.5);
    EXPECT_NEAR(source.TimeSeconds(), 0.5, 1e-3);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumeGoesOnFromIt) {
    AudioSource& source = NewSource();
    source.Play();
    engine.RunFor(0.3);
    source.Pause();
    // Longer than the whole clip, so a sound that quietly ran on would be over by now. The place
    // must hold at 0.3 s and reach 0.6 s after the resume.
    engine.RunFor(2.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    EXPECT_NEAR(source.TimeSeconds(), 0.3, 1e-3);
    source.Resume();
    engine.RunFor(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSeconds(), 0.6, 1e-3);
}

TEST_F(AudioSourceTest, SystemPauseHoldsPlayingSoundsAndResumesOnlyThose) {
    AudioSource& playing = NewSource();
    AudioSource& pausedByItself = NewSource();
    playing.Play();
    pausedByItself.Play();
    engine.RunFor(0.2);
    // Paused by its own call before the system pause, so lifting the system pause has to tell the
    // two kinds apart.
    pausedByItself.Pause();
    AudioSystem::Of(engine).SetPaused(true);
    engine.RunFor(1.0);
    EXPECT_TRUE(playing.IsPaused());
    EXPECT_NEAR(playing.TimeSeconds(), 0.2, 1e-3);
    AudioSystem::Of(engine).SetPaused(false);
    engine.RunFor(0.3);
    EXPECT_TRUE(playing.IsPlaying());
    EXPECT_NEAR(playing.TimeSeconds(), 0.5, 1e-3);
    EXPECT_TRUE(pausedByItself.IsPaused()) << "a sound paused on its own stays paused";
}

TEST_F(AudioSourceTest, PlayStartsOverFromTheBeginning) {
    AudioSource& source = NewSource();
    source.Play();
    engine.RunFor(0.6);
    // Had this call carried on from 0.6 s, the sound would be over at 1.1 s; still playing at 0.5
    // s proves the restart.
    source.Play();
    engine.RunFor(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.TimeSeconds(), 0.5, 1e-3);
}

// One way of silencing a source, applied to the source itself, its object or the parent object.
struct StopCase {
    const char* name;
    std::function<void(Engine&, AudioSource&)> act;
};

class StopsWhen : public AudioSourceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopsWhen, ItCannotBeHeard) {
    SceneObject& car = engine.CreateObject("Car");
    AudioSource& source = NewSource(&car);
    // Looping rules out the clip's own end as the reason the voice falls silent.
    source.loop = true;
    source.Play();
    engine.RunFor(0.2);
    // Read before acting: the destroying cases free the source, which must not be touched after.
    const AudioVoiceId voice = source.Voice();
    ASSERT_EQ(Device().State(voice), VoiceState::Playing);
    GetParam().act(engine, source);
    // The frame lets a case take effect either at once or by the end of the frame.
    engine.RunFrame(kFrame);
    // Anything but Playing passes, because a destroyed source gives its voice back and the id may
    // then name no voice.
    EXPECT_NE(Device().State(voice), VoiceState::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StopsWhen,
    ::testing::Values(
        StopCase{"Stopped", [](Engine&, AudioSource& s) { s.Stop(); }},
        StopCase{"ObjectDeactivated", [](Engine&, AudioSource& s) { s.object().SetActive(false); }},
        StopCase{"ParentDeactivated", [](Engine&, AudioSource& s) { s.object().Parent()->SetActive(false); }},
        StopCase{"Disabled", [](Engine&, AudioSource& s) { s.SetEnabled(false); }},
        StopCase{"ObjectDestroyed", [](Engine& e, AudioSource& s) { e.Destroy(s.object()); }},
        StopCase{"ParentDestroyed", [](Engine& e, AudioSource& s) { e.Destroy(*s.object().Parent()); }}),
    [](const auto& i) { return std::string{i.param.name}; });

// Silence alone is not enough here: a voice kept after its source is gone would pile up in the
// device, so the count must return to 0.
TEST_F(AudioSourceTest, DestroyedSourceGivesItsVoiceBack) {
    AudioSource& source = NewSource();
    source.Play();
    EXPECT_EQ(Device().VoiceCount(), 1u);
    engine.Destroy(source.object());
    engine.RunFrame(kFrame);
    EXPECT_EQ(Device().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ReactivationPlaysFromTheStartOnlyWhenAsked) {
    AudioSource& asked = NewSource();
    AudioSource& notAsked = NewSource();
    asked.playOnActivation = true;
    // Both sources are started by hand and run to 0.5 s, so a place of 0 afterwards must come from
    // a restart, not from a source that never played.
    for (AudioSource* s : {&asked, &notAsked}) s->Play();
    engine.RunFor(0.5);
    for (AudioSource* s : {&asked, &notAsked}) s->object().SetActive(false);
    // No frame runs between switching off and on, so the restart has to happen within the
    // activation itself.
    for (AudioSource* s : {&asked, &notAsked}) s->object().SetActive(true);
    EXPECT_TRUE(asked.IsPlaying());
    EXPECT_NEAR(asked.TimeSeconds(), 0, 1e-6);
    EXPECT_FALSE(notAsked.IsPlaying());
}

// The two refusals have different causes and each must log its own reason, so that someone reading
// the log can tell an inactive object from a missing clip.
TEST_F(AudioSourceTest, PlayWhileInactiveOrWithoutAClipIsLoggedAndIgnored) {
    AudioSource& sleeping = NewSource();
    sleeping.object().SetActive(false);
    AudioSource& empty = NewSource();
    empty.clip = nullptr;
    LogCapture log;
    sleeping.Play();
    empty.Play();
    EXPECT_FALSE(sleeping.IsPlaying());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(log.Contains("AudioSource on 'Horn': Play ignored while inactive or disabled"));
    EXPECT_TRUE(log.Contains("AudioSource on 'Horn': Play ignored, there is no clip"));
}

class AudioSourceDocument : public ::testing::Test {
protected:
    // The component type must be registered and the group added before a scene loads, since the
    // document refers to both by name and the source may start playing during the load.
    AudioSourceDocument() {
        RegisterAudioBehaviours();
        // 2000 bytes of 16-bit mono are 1000 frames, one second at 1000 Hz.
        folder.Write("sounds/idle.wav",
                     AsText(WavBytes({.sampleRate = 1000, .data = std::vector<std::uint8_t>(2000, 0)})));
        AudioSystem::Of(engine).AddGroup("SFX");
    }

    /// Loads a scene of one object "Engine" with an AudioSource of these fields; its source.
    AudioSource* LoadSource(const std::string& fieldsJson) {
        // The text is pasted in as the value of "fields", so it must be a complete JSON object
        // with its own braces.
        folder.LoadScene(engine, R"({"objects": [{"name": "Engine", "components": [{"type": "AudioSource",
            "fields": )" + fieldsJson +
                                     "}]}]}");
        SceneObject* object = engine.FindObject("Engine");
        // Null when the object or its component did not load, so tests must check the result
        // before using it.
        return object ? object->Get<AudioSource>() : nullptr;
    }

    // Must stay above the engine: members are built in the order they are declared, and the
    // engine's settings read the folder's root.
    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
    LogCapture log;
};

TEST_F(AudioSourceDocument, FillsTheFieldsAndPlaysOnActivation) {
    AudioSource* source = LoadSource(R"({"clip": "sounds/idle.wav", "volume": 0.5, "pitch": 1.5, "loop": true,
        "playOnActivation": true, "mixerGroup": "SFX"})");
    // Any line above Info means something in the document was not accepted. This comes before the
    // null check so that the reason is printed even when the load fails.
    for (const LogLine& line : log.Lines()) EXPECT_EQ(line.severity, LogSeverity::Info) << line.text;
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->Path(), "sounds/idle.wav");
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->mixerGroup, "SFX");
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceDocument, OutOfRangeValuesAreLoggedAndClamped) {
    AudioSource* source = LoadSource(R"({"clip": "sounds/idle.wav", "volume": 1.5, "pitch": 0})");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(log.Contains("AudioSource on 'Engine': volume 1.5 is outside 0..1 and is clamped"));
    EXPECT_TRUE(log.Contains("AudioSource on 'Engine': pitch 0 is outside 0.01..16 and is clamped"));
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 1.0f);
    engine.RunFor(1.0);  // at the lowest pitch the two-second clip has barely begun
    EXPECT_TRUE(source->IsPlaying());
    // Pitch 0 is raised to 0.01, so one second of running covers 0.01 s of the clip.
    EXPECT_NEAR(source->TimeSeconds(), AudioSource::kMinPitch * 1.0, 1e-4);
}

}  // namespace
}  // namespace bw::test
