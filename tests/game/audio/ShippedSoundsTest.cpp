/*
 * Checks the sound assets themselves instead of made-up entries. One test decodes the wav file
 * named after each id and measures its format, length and loudness. The other instantiates the
 * asset template and checks that each id finds a source of its own with the matching clip. Both
 * build the clip paths from SoundsIDName, so files, template and id names have to change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "tests/game/audio/RegistryFixture.h"

namespace bw::game::test {
namespace {

class ShippedClip : public RegistryFixture, public ::testing::WithParamInterface<int> {
protected:
    SoundsID Id() const { return SoundsID(GetParam()); }
};

TEST_P(ShippedClip, DecodesAsShortMonoSoundThatIsNotSilent) {
    const std::string path = "sounds/" + std::string(SoundsIDName(Id())) + ".wav";
    std::string error;
    std::shared_ptr<AudioClip> clip = engine.assets().Load<AudioClip>(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_TRUE(clip->SampleRate() == 22050 || clip->SampleRate() == 44100) << clip->SampleRate();
    EXPECT_GT(clip->LengthSeconds(), 0.05);
    EXPECT_LT(clip->LengthSeconds(), 10.0);

    double sumOfSquares = 0;
    int peak = 0;
    for (std::int16_t s : clip->Samples()) {
        // Summed as double, because squares of up to 32768 × 32768 would overflow an int after a
        // few samples.
        sumOfSquares += double(s) * s;
        peak = std::max(peak, std::abs(int(s)));
    }
    // Dividing by 32768 makes full scale 1.0, so the limit of 0.02 below is a level of about 655
    // in sample units.
    const double rms = std::sqrt(sumOfSquares / double(clip->Samples().size())) / 32768.0;
    EXPECT_GT(peak, 32768 / 4) << "too quiet to hear at the top";
    EXPECT_GT(rms, 0.02) << "mostly silence";
}

// The end of the range is left out, so this covers ids 0 to 19.
INSTANTIATE_TEST_SUITE_P(EverySoundsID, ShippedClip, ::testing::Range(0, 20),
                         [](const auto& i) { return std::string(SoundsIDName(SoundsID(i.param))); });

using ShippedTemplate = RegistryFixture;

TEST_F(ShippedTemplate, AnswersEveryIdWithItsOwnSourceAndClip) {
    AudioManager& registry = NewRegistryFromAsset("templates/AudioManager.json");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_EQ(registry.sounds.size(), 20u);
    for (int number = 0; number < 20; ++number) {
        const SoundsID id = SoundsID(number);
        const std::string name(SoundsIDName(id));
        SCOPED_TRACE(name);
        EXPECT_EQ(registry.sounds[number].audioname, name);
        AudioSource* source = registry.GetAudioSource(id);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip, engine.assets().Load<AudioClip>("sounds/" + name + ".wav"));
        EXPECT_EQ(source->IsPlaying(), id == SoundsID::BG) << "only the music starts by itself";
        // Comparing with the lower numbers only is enough to cover each pair of ids once.
        for (int other = 0; other < number; ++other)
            EXPECT_NE(registry.GetAudioSource(SoundsID(other)), source);
    }
    EXPECT_TRUE(registry.GetAudioSource(SoundsID::BG)->loop);
}

}  // namespace
}  // namespace bw::game::test
