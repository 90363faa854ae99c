/*
 * Checks that encoded bytes become 16-bit clips or are refused with a useful message. Two tables
 * drive the decoder directly, one of WAV files that must decode and one of damaged or unsupported
 * WAV and Ogg files that must fail, while a separate test decodes a good Ogg stream. The last test
 * goes through AssetStore, which puts the asset's path in front of the decoder's reason. WavBytes
 * builds each WAV file from a spec, so a row names just the header fields that matter to it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetStore.h"
#include "tests/engine/audio/OggEncoding.h"
#include "tests/engine/audio/OggFixture.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct GoodWav {
    const char* name;
    WavSpec spec;
    int channels;
    int sampleRate;
    std::vector<std::int16_t> samples;  // empty: only the length is checked
    // Counts frames, not single samples: four stereo samples at 44100 Hz are two frames, so 2 /
    // 44100.
    double lengthSeconds;
};

class WavDecodes : public ::testing::TestWithParam<GoodWav> {};

TEST_P(WavDecodes, IntoSixteenBitSamplesWithItsLength) {
    const GoodWav& c = GetParam();
    std::string error;
    auto clip = AudioClip::Decode(WavBytes(c.spec), error);
    // Ends the test here on failure, because the checks below dereference the clip.
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.sampleRate);
    EXPECT_NEAR(clip->LengthSeconds(), c.lengthSeconds, 1e-9) << "known before the samples are asked for";
    if (!c.samples.empty()) {
        EXPECT_EQ(clip->Samples(), c.samples);
        EXPECT_EQ(clip->Samples(), c.samples) << "converted once, kept";
    }
}

// A spec that names no format gives mono 16-bit at 8000 Hz, as the first row expects. Eight-bit
// samples are unsigned with 128 as silence, so 255 becomes (255 - 128) * 256 = 32512 and 0 becomes
// -128 * 256 = -32768. The half-second row holds 16000 bytes, which are 8000 samples at 16000 Hz.
INSTANTIATE_TEST_SUITE_P(
    Table, WavDecodes,
    ::testing::Values(
        GoodWav{
            "Mono16", {.data = Pcm16({0, 1000, -1000, 32767})}, 1, 8000, {0, 1000, -1000, 32767}, 4 / 8000.0},
        GoodWav{"Stereo16",
                {.channels = 2, .sampleRate = 44100, .data = Pcm16({1, -2, 3, -4})},
                2,
                44100,
                {1, -2, 3, -4},
                2 / 44100.0},
        GoodWav{"Mono8IsUnsignedAroundMidScale",
                {.sampleRate = 11025, .bitsPerSample = 8, .data = {128, 255, 0}},
                1,
                11025,
                {0, 32512, -32768},
                3 / 11025.0},
        GoodWav{"Stereo8",
                {.channels = 2, .sampleRate = 22050, .bitsPerSample = 8, .data = {128, 128, 0, 255}},
                2,
                22050,
                {0, 0, -32768, 32512},
                2 / 22050.0},
        GoodWav{"HalfASecondAt16kHz", {.sampleRate = 16000, .data = Bytes(16000, 0)}, 1, 16000, {}, 0.5},
        GoodWav{"ExtensibleHeaderWithPcmInside",
                {.subFormat = 1, .data = Pcm16({7, 8})},
                1,
                8000,
                {7, 8},
                2 / 8000.0},
        GoodWav{"SkipsOtherChunksAndTheirPadByte",
                {.data = Pcm16({5}), .withOddSizedOtherChunk = true},
                1,
                8000,
                {5},
                1 / 8000.0}),
    [](const auto& i) { return std::string{i.param.name}; });

// Vorbis is lossy, so no exact samples are compared. The length may be off by 5 ms, about 110
// frames at 22050 Hz, and the loudest sample has only to pass 4000, roughly half of the 8192 that
// a quarter of full scale comes to.
TEST(OggDecodes, TheEncodersOutputAtItsLength) {
    std::string error;
    auto clip = AudioClip::Decode(OggFixture(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->LengthSeconds(), 0.5, 0.005);
    auto loudest = std::max_element(clip->Samples().begin(), clip->Samples().end());
    EXPECT_GT(*loudest, 4000) << "the tones were encoded at about a quarter of full scale";
}

// The bytes come from a function, so a row's file is built, and any Ogg encoding done, only when
// that row's test runs.
struct BadFile {
    const char* name;
    std::function<Bytes()> bytes;
    const char* message;  // the error contains this
};

class DamagedClip : public ::testing::TestWithParam<BadFile> {};

TEST_P(DamagedClip, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(AudioClip::Decode(GetParam().bytes(), error));
    // A fragment is enough to match, so the wording around it can change without breaking the row.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Keeps the first `keep` bytes. A value above the current size would not cut at all: resize would
// pad the end with zeros.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// Four mono samples, 8 bytes. The rows' lambdas can use it without a capture because it has static
// storage.
const Bytes kSamples = Pcm16({1, 2, 3, 4});

// The expected text shows which check must catch each file, so a row should be sound in everything
// that is tested before its own defect. A RIFF header takes 12 bytes, so a cut at 8 loses the WAVE
// tag and the file is not even recognised. With the usual 44-byte header, a cut at 48 leaves 4 of
// the 8 data bytes. The size 0xFFFFFFFF matters because adding it to an offset wraps around in 32
// bits and could slip past a simple end-of-file comparison.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedClip,
    ::testing::Values(
        BadFile{"Empty", [] { return Bytes{}; }, "not a WAV or OGG file"},
        BadFile{"Garbage", [] { return Bytes{0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3, 4, 5, 6, 7, 8, 9}; },
                "not a WAV or OGG file"},
        BadFile{"CutInsideTheRiffHeader", [] { return Cut(WavBytes({.data = kSamples}), 8); },
                "not a WAV or OGG file"},
        BadFile{"HeaderOnly", [] { return WavBytes({.withFmt = false, .withData = false}); }, "no fmt chunk"},
        BadFile{"NoDataChunk", [] { return WavBytes({.withData = false}); }, "no data chunk"},
        BadFile{"FmtCutShort", [] { return WavBytes({.fmtBytes = 10, .data = kSamples}); },
                "fmt chunk is too short"},
        BadFile{"FloatEncoding",
                [] { return WavBytes({.encoding = 3, .bitsPerSample = 32, .data = kSamples}); },
                "encoding 3 is not supported"},
        BadFile{"ExtensibleWithFloatInside", [] { return WavBytes({.subFormat = 3, .data = kSamples}); },
                "encoding 3 is not supported"},
        BadFile{"SixChannels", [] { return WavBytes({.channels = 6, .data = Bytes(24, 0)}); },
                "6 channels are not supported"},
        BadFile{"TwentyFourBit", [] { return WavBytes({.bitsPerSample = 24, .data = Bytes(6, 0)}); },
                "24-bit samples are not supported"},
        BadFile{"ZeroSampleRate", [] { return WavBytes({.sampleRate = 0, .data = kSamples}); },
                "sample rate 0 Hz is out of range"},
        BadFile{"FrameSizeDisagrees", [] { return WavBytes({.blockAlignBytes = 3, .data = kSamples}); },
                "frame size 3 does not match"},
        BadFile{"DataLongerThanTheFile",
                [] { return WavBytes({.data = kSamples, .declaredDataBytes = 4000}); },
                "chunk 'data' runs past the end of the file"},
        BadFile{"TruncatedInsideTheData", [] { return Cut(WavBytes({.data = kSamples}), 48); },
                "runs past the end of the file"},
        BadFile{"HugeChunkSize", [] { return WavBytes({.data = kSamples, .declaredDataBytes = 0xFFFFFFFF}); },
                "runs past the end of the file"},
        BadFile{"NoSamples", [] { return WavBytes({}); }, "holds no samples"},
        BadFile{"HalfAFrame",
                [] {
                    // Three 16-bit samples are 6 bytes, one and a half stereo frames of 4 bytes.
                    return WavBytes({.channels = 2, .data = Pcm16({1, 2, 3})});
                },
                "not a whole number of 4-byte frames"},
        BadFile{"OggPageOfGarbage", [] { return Bytes{'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9, 9, 9, 9, 9, 9}; },
                "not a readable Ogg Vorbis stream"},
        BadFile{"OggCutInsideItsHeaders", [] { return Cut(OggFixture(), 200); },
                "not a readable Ogg Vorbis stream"},
        BadFile{"OggOfThreeChannels", [] { return EncodeOggTone(3, 22050, 0.1); },
                "3 channels are not supported (only mono or stereo)"},
        BadFile{"OggChainedMonoThenStereo",
                [] {
                    // The sample rate stays 22050 across the join, so the change from one channel
                    // to two is what must be refused. Mono and stereo are each accepted on their
                    // own.
                    Bytes chained = EncodeOggTone(1, 22050, 0.1, 1);
                    const Bytes stereo = EncodeOggTone(2, 22050, 0.1, 2);
                    chained.insert(chained.end(), stereo.begin(), stereo.end());
                    return chained;
                },
                "changes its channel count or sample rate midway"},
        BadFile{"OggAtFourHertz", [] { return OggFixtureStating(4); },
                "a sample rate of 4 Hz is not supported"},
        BadFile{"OggAtFourGigahertz", [] { return OggFixtureStating(4'000'000'000u); },
                "Hz is not supported"}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST(AudioClipAsset, LoadsThroughTheAssetStoreOrSaysWhyNot) {
    AssetFolder folder;
    folder.Write("sounds/beep.wav", AsText(WavBytes({.data = kSamples})));
    // These 12 bytes carry the RIFF and WAVE tags and then end, so the file is recognised as WAV
    // and fails at the missing fmt chunk instead.
    folder.Write("sounds/broken.wav", "RIFF....WAVE");
    AssetStore store(folder.Root());
    std::string error;

    auto clip = store.Load<AudioClip>("sounds/beep.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Path(), "sounds/beep.wav");
    EXPECT_EQ(clip->FrameCount(), 4u);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, 2, 3, 4}));

    // The same error string serves both failures, so each load must replace the text left by the
    // one before.
    EXPECT_FALSE(store.Load<AudioClip>("sounds/broken.wav", &error));
    EXPECT_EQ(error, "asset 'sounds/broken.wav': no fmt chunk");
    EXPECT_FALSE(store.Load<AudioClip>("sounds/missing.wav", &error));
    EXPECT_NE(error.find("cannot be read: no such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace bw::test
