#include <gtest/gtest.h>

#include "engine/audio/OggDecoder.h"
#include "tests/engine/audio/OggFixture.h"

namespace bw::test {
namespace {

struct OverLimit {
    const char* name;
    OggLimits limits;
    const char* message;  // the error contains this
};

class OggPastItsLimits : public ::testing::TestWithParam<OverLimit> {};

// The fixture (0.5 s, 22050 Hz, about 5 KB) against limits set just below it: the game's own limits
// are far above any game sound, so only a smaller bound shows where each one holds.
TEST_P(OggPastItsLimits, IsRefusedWithAReason) {
    PcmSamples pcm;
    std::string error;
    EXPECT_FALSE(DecodeOgg(OggFixture(), pcm, error, GetParam().limits));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_TRUE(pcm.samples.empty()) << "a refused clip leaves nothing behind";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OggPastItsLimits,
    ::testing::Values(
        OverLimit{"FileTooLarge", {.maxFileBytes = 1000}, "the file is too large for a clip"},
        OverLimit{"LongerThanAllowed", {.maxSeconds = 0.25}, "the stream is longer than a clip may be"},
        OverLimit{"RateBelowTheLowest", {.minSampleRate = 44100}, "a sample rate of 22050 Hz"},
        OverLimit{"RateAboveTheHighest", {.maxSampleRate = 16000}, "a sample rate of 22050 Hz"}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST(OggWithinItsLimits, DecodesInFullAtTheExactLength) {
    PcmSamples pcm;
    std::string error;
    ASSERT_TRUE(DecodeOgg(OggFixture(), pcm, error, {.maxSeconds = 0.5})) << error;
    EXPECT_EQ(pcm.samples.size(), std::size_t(2 * 11025));
}

}  // namespace
}  // namespace bw::test
