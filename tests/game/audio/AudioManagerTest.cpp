/*
 * Checks a sound registry built from JSON: how its entries become settings on AudioSource
 * children, how an id finds its entry by name, and how the master volume comes out of the
 * key-value store. Most tests create a registry, run one frame, then call the registry and look at
 * the sources. That order matters, because the entries reach the sources only in the first frame.
 * Two tables drive the parameterised tests, one for ids that find no usable entry and one for what
 * earlier launches stored.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/store/StoreService.h"
#include "tests/game/audio/RegistryFixture.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {
namespace {

constexpr const char* kClick =
    R"({"audioname": "ButtonCick", "source": "a", "clip": "sounds/ButtonCick.wav"})";

using AudioManagerTest = RegistryFixture;

TEST_F(AudioManagerTest, FirstFrameCopiesSettingsOntoSourcesAndStartsTheMusic) {
    AudioManager& registry = NewRegistry(R"([
        {"audioname": "BG", "source": "a", "clip": "sounds/BG.wav", "volume": 0.4, "pitch": 1.5, "loop": true},
        {"audioname": "crash", "source": "b", "clip": "sounds/crash.wav"}])");
    AudioSource& music = SourceOf(registry, "a");
    EXPECT_FALSE(music.clip) << "settings wait for the first frame";
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip, Clip("sounds/BG.wav"));
    EXPECT_FLOAT_EQ(music.volume, 0.4f);
    EXPECT_FLOAT_EQ(music.pitch, 1.5f);
    EXPECT_TRUE(music.loop);
    AudioSource& crash = SourceOf(registry, "b");
    EXPECT_EQ(crash.clip, Clip("sounds/crash.wav"));
    EXPECT_FALSE(crash.IsPlaying());
    // The crash entry gives neither volume nor loop, so these two lines pin the defaults of 1.0
    // and false.
    EXPECT_FLOAT_EQ(crash.volume, 1.0f);
    EXPECT_FALSE(crash.loop);
}

TEST_F(AudioManagerTest, APlayingSoundIsNeitherRestartedNorDoubled) {
    AudioManager& registry = NewRegistry(std::string("[") + kClick + "]");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AudioSource& click = SourceOf(registry, "a");
    const double clickSeconds = click.clip->LengthSeconds();
    // The click has to outlast the 0.05 s run below with some margin. If it were shorter, the
    // second PlaySound would find it already over and a restart would be correct.
    ASSERT_GT(clickSeconds, 0.08);

    registry.PlaySound(SoundsID::ButtonCick);
    engine.RunFor(0.05);
    registry.PlaySound(SoundsID::ButtonCick);
    // A restart would put the position back near 0, outside the accepted 0.03 to 0.07 s.
    EXPECT_NEAR(click.TimeSeconds(), 0.05, 0.02) << "the second call must not rewind the click";

    // A whole clip length on top of the 0.05 s already played is sure to pass the end.
    engine.RunFor(clickSeconds);
    ASSERT_FALSE(click.IsPlaying());
    registry.PlaySound(SoundsID::ButtonCick);
    EXPECT_TRUE(click.IsPlaying()) << "once over, it plays again";
}

TEST_F(AudioManagerTest, SetAudioVolumeChangesThePlayingMusicWithoutRestartingIt) {
    AudioManager& registry = NewRegistry(
        R"([{"audioname": "BG", "source": "a", "clip": "sounds/BG.wav", "volume": 0.8, "loop": true}])");
    engine.RunFor(1.0);
    AudioSource& music = SourceOf(registry, "a");
    const float before = music.TimeSeconds();

    registry.SetAudioVolume(SoundsID::BG, 0.078f);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_FLOAT_EQ(music.volume, 0.078f);
    // The music had played for about a second, so a restart would leave it one frame in, well
    // below the earlier position.
    EXPECT_GT(music.TimeSeconds(), before);
    EXPECT_FLOAT_EQ(registry.sounds.front().volume, 0.8f) << "the entry keeps its authored volume";
}

TEST_F(AudioManagerTest, TheFirstEntryOfANameAnswersEveryOperation) {
    AudioManager& registry = NewRegistry(R"([
        {"audioname": "BG", "source": "a", "clip": "sounds/BG.wav", "loop": true},
        {"audioname": "BG", "source": "b", "clip": "sounds/wasted.wav", "loop": true}])");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AudioSource& first = SourceOf(registry, "a");
    AudioSource& second = SourceOf(registry, "b");

    EXPECT_TRUE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(registry.GetAudioSource(SoundsID::BG), &first);
    registry.SetAudioVolume(SoundsID::BG, 0.25f);
    EXPECT_FLOAT_EQ(first.volume, 0.25f);
    // Neither entry gives a volume, so both sources start at 1.0 and only the first may move to
    // 0.25.
    EXPECT_FLOAT_EQ(second.volume, 1.0f);
}

// Entries that must not answer the id: names are matched letter for letter, never by number.
struct MissCase {
    const char* name;
    const char* entryJson;
    SoundsID asked;
    const char* logLine;
};

class NotFound : public RegistryFixture, public ::testing::WithParamInterface<MissCase> {};

TEST_P(NotFound, IsSilentHasNoSourceAndLogsItsNameOnVolume) {
    const MissCase& c = GetParam();
    AudioManager& registry = NewRegistry(std::string("[") + c.entryJson + "]");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AudioSource& a = SourceOf(registry, "a");
    // Read after the first frame, when the entry's own settings are already applied, so that a
    // later difference could come only from the calls below.
    const float volumeBefore = a.volume;

    registry.PlaySound(c.asked);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(registry.GetAudioSource(c.asked), nullptr);
    // Capturing starts after PlaySound and GetAudioSource, so the expected line can come only from
    // SetAudioVolume.
    LogCapture log;
    registry.SetAudioVolume(c.asked, 0.1f);
    // The line is the id's name with "Not found" joined on without a space, as in "BGNot found",
    // and it has to match as a whole.
    EXPECT_TRUE(log.ContainsExactly(c.logLine));
    EXPECT_FLOAT_EQ(a.volume, volumeBefore);
}

// Each row comes close to a match in its own way. "19" is the number of crash but not its name,
// "bg" differs from "BG" only in case, and "door" is just the beginning of "dooropen". The entry
// with a null source has the right name and still counts as not found.
INSTANTIATE_TEST_SUITE_P(
    Table, NotFound,
    ::testing::Values(
        MissCase{"EnglishSpellingOfTheClick",
                 R"({"audioname": "ButtonClick", "source": "a", "clip": "sounds/ButtonCick.wav"})",
                 SoundsID::ButtonCick, "ButtonCickNot found"},
        MissCase{"OtherCase", R"({"audioname": "bg", "source": "a", "clip": "sounds/BG.wav"})", SoundsID::BG,
                 "BGNot found"},
        MissCase{"TheIdsNumber", R"({"audioname": "19", "source": "a", "clip": "sounds/crash.wav"})",
                 SoundsID::crash, "crashNot found"},
        MissCase{"EntryWithoutSource",
                 R"({"audioname": "crash", "source": null, "clip": "sounds/crash.wav"})", SoundsID::crash,
                 "crashNot found"},
        MissCase{"NoEntryAtAll", R"({"audioname": "door", "source": "a", "clip": "sounds/door.wav"})",
                 SoundsID::dooropen, "dooropenNot found"}),
    [](const auto& i) { return std::string{i.param.name}; });

// The master volume at the registry's first frame, from what earlier launches stored.
struct LaunchCase {
    const char* name;
    std::optional<int> firstCheck;      // stored before; nullopt: absent
    std::optional<float> soundControl;  // stored before; nullopt: absent
    float masterVolume;                 // after the first frame
    float soundControlAfter;
};

class MasterVolumeAtStart : public RegistryFixture, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(MasterVolumeAtStart, ComesFromTheStore) {
    const LaunchCase& c = GetParam();
    KeyValueStore& store = StoreService::Of(engine);
    // The store is filled before the registry exists, because its first frame reads these keys. An
    // absent value is left unset rather than written as 0, since the table tells the two apart.
    if (c.firstCheck) store.SetInt("FirstCheck", *c.firstCheck);
    if (c.soundControl) store.SetFloat("SoundControl", *c.soundControl);
    NewRegistry("[]");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    EXPECT_FLOAT_EQ(AudioSystem::Of(engine).MasterVolume(), c.masterVolume);
    EXPECT_EQ(store.GetInt("FirstCheck", -1), 1);
    // No row stores -1, so getting it back means that the key is absent.
    EXPECT_FLOAT_EQ(store.GetFloat("SoundControl", -1.0f), c.soundControlAfter);
}

// An absent or zero FirstCheck means a first launch: 0.55 is applied and stored, even over an
// earlier 0.9. With FirstCheck at 1 the stored value is used as it is, including 0. If
// SoundControl is missing then, the volume becomes 0 and the key stays absent.
INSTANTIATE_TEST_SUITE_P(
    Table, MasterVolumeAtStart,
    ::testing::Values(LaunchCase{"FirstLaunch", std::nullopt, std::nullopt, 0.55f, 0.55f},
                      LaunchCase{"FirstCheckStillZero", 0, 0.9f, 0.55f, 0.55f},
                      LaunchCase{"LaterLaunch", 1, 0.3f, 0.3f, 0.3f},
                      LaunchCase{"LaterLaunchMuted", 1, 0.0f, 0.0f, 0.0f},
                      LaunchCase{"LaterLaunchWithoutSetting", 1, std::nullopt, 0.0f, -1.0f}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST_F(AudioManagerTest, TheExtraSourceReplacesALoopByTheNewClip) {
    AudioManager& registry = NewRegistry("[]");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AudioSource& any = SourceOf(registry, "any");
    const std::shared_ptr<AudioClip> nitro = Clip("sounds/carengine.wav");
    const std::shared_ptr<AudioClip> countdown = Clip("sounds/reversebeep.wav");

    registry.PlayAnyOneShotSound(nitro, 0.5f, true);
    // One and a half lengths takes the clip past its end, where a sound that does not loop would
    // have stopped.
    engine.RunFor(nitro->LengthSeconds() * 1.5);
    ASSERT_TRUE(any.IsPlaying()) << "a loop goes round";

    registry.PlayAnyOneShotSound(countdown, 0.5f, false);
    EXPECT_EQ(any.clip, countdown);
    EXPECT_FALSE(any.loop);
    EXPECT_FLOAT_EQ(any.volume, 0.5f);
    EXPECT_NEAR(any.TimeSeconds(), 0.0, 1e-6) << "the new clip starts from its beginning";
    engine.RunFor(countdown->LengthSeconds() + 0.05);
    EXPECT_FALSE(any.IsPlaying()) << "the loop is gone with the old clip";

    // A loop never ends by itself, so silence after the next call is the work of StopAnySound.
    registry.PlayAnyOneShotSound(nitro, 0.5f, true);
    registry.StopAnySound();
    EXPECT_FALSE(any.IsPlaying());
}

TEST_F(AudioManagerTest, TheNewestRegistryReplacesTheEarlierAndOutlivesSceneLoads) {
    // This also requires that no registry from an earlier test in the same process is still
    // registered.
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    AudioManager& earlier =
        NewRegistry(R"([{"audioname": "BG", "source": "a", "clip": "sounds/BG.wav", "loop": true}])");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    // A handle is kept because the object is about to be destroyed: it turns false then, where the
    // plain reference would dangle.
    Handle<SceneObject> earlierObject = &earlier.object();
    ASSERT_EQ(AudioManager::Instance(), &earlier);

    AudioManager& newest =
        NewRegistry(R"([{"audioname": "BG", "source": "a", "clip": "sounds/BG.wav", "loop": true}])");
    // The new registry takes over at creation, before any frame. Whether the earlier object is
    // gone is checked only after the next frame.
    EXPECT_EQ(AudioManager::Instance(), &newest);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_FALSE(earlierObject) << "the earlier registry goes, with its sources";
    AudioSource& music = SourceOf(newest, "a");
    EXPECT_TRUE(music.IsPlaying());

    bw::test::AssetFolder folder;
    // The loaded scene has no registry of its own, so the one found afterwards must have survived
    // the load.
    ASSERT_EQ(folder.LoadScene(engine, R"({"objects": [{"name": "Menu"}]})"), "");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(AudioManager::Instance(), &newest);
    EXPECT_TRUE(music.IsPlaying()) << "the music carries on through the load";
}

TEST_F(AudioManagerTest, ADamagedEntryRejectsTheDocumentNamingTheKey) {
    struct Damage {
        const char* entry;
        const char* reason;
    };
    for (const Damage& d :
         {Damage{R"({"audioname": "BG", "volum": 1})", "item 0: unknown key 'volum'"},
          Damage{R"({"audioname": "BG", "volume": "loud"})", "item 0: 'volume': expected a number"},
          Damage{R"("BG")", "item 0: expected an object"}}) {
        std::string error;
        std::shared_ptr<Template> document = Template::FromText(
            std::string(R"({"object": {"components": [{"type": "AudioManager", "fields": {"sounds": [)") +
                d.entry + "]}}]}}",
            "damaged.json", error);
        // The JSON is well formed in all three cases, so the template itself loads. The bad entry
        // shows up only in Instantiate, which returns null and logs the reason with the entry's
        // index, counted from 0.
        ASSERT_TRUE(document) << error;
        LogCapture log;
        EXPECT_EQ(engine.Instantiate(*document), nullptr) << d.entry;
        EXPECT_TRUE(log.Contains(d.reason)) << (log.Lines().empty() ? "no log" : log.Lines().front().text);
    }
}

}  // namespace
}  // namespace bw::game::test
