// A bounded mutation fuzz of what the promotion server hands the game: server answers for the
// response parser and picture files for the decoder. A fixed seed and a fixed number of mutants
// per corpus file keep it repeatable and quick; every mutant must come back as a result within
// the bounds or as an error, never a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/render/Texture.h"
#include "game/promotions/PromotionPicture.h"
#include "game/promotions/PromotionResponse.h"

namespace bw::test {
namespace {

using game::PromotionPicture;
using game::PromotionResponse;

// Each test seeds its own generator with this, so running one test alone starts from the same
// state as running both.
constexpr unsigned kSeed = 20261225;
constexpr int kMutantsPerFile = 5000;

// Returns the contents of the files whose names start with the prefix; rfind with position 0 can
// match only at the start. Files are read as binary so picture bytes arrive unchanged, and an
// empty file gives an empty string, which Mutate accepts.
std::vector<std::string> Corpus(const std::string& prefix) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(PROMOTION_CORPUS)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files.push_back(bytes.str());
    }
    return files;
}

/// One to four random edits: flip a bit, set a byte, insert bytes, cut a range, repeat a chunk,
/// or splice in part of another corpus file.
std::string Mutate(std::string data, const std::vector<std::string>& corpus, std::mt19937& random) {
    // Draws from 0 to bound - 1. Zero needs its own branch, because bound - 1 would wrap to the
    // largest size_t and the result could be any index.
    auto pick = [&](std::size_t bound) {
        return bound ? std::uniform_int_distribution<std::size_t>(0, bound - 1)(random) : 0;
    };
    const int edits = 1 + int(pick(4));
    for (int e = 0; e < edits; ++e) {
        // Drawn anew for each edit because the length changes. It may equal the length, so the
        // inserting edits can also append at the end.
        const std::size_t at = pick(data.size() + 1);
        switch (pick(6)) {
            case 0:
                // A position at the end is clamped to the last byte: in ten bytes, 10 becomes 9.
                // The shift picks one of the eight bits.
                if (!data.empty()) data[std::min(at, data.size() - 1)] ^= char(1 << pick(8));
                break;
            case 1:
                if (!data.empty()) data[std::min(at, data.size() - 1)] = char(pick(256));
                break;
            case 2:
                data.insert(at, std::string(1 + pick(8), char(pick(256))));
                break;
            case 3:
                // Cuts 0 to 15 bytes. erase stops at the end of the string, and a position equal
                // to the length is legal and removes nothing.
                data.erase(at, pick(16));
                break;
            case 4:
                // substr makes a copy before the insertion. With "abcd", position 1 and length 2,
                // "bc" goes in at 1 and gives "abcbcd".
                if (at < data.size()) data.insert(at, data.substr(at, 1 + pick(32)));
                break;
            default: {
                // The corpus must not be empty, which both callers assert first. The other file
                // may be the one being mutated, and the spliced part is 0 to 63 bytes long.
                const std::string& other = corpus[pick(corpus.size())];
                const std::size_t from = pick(other.size() + 1);
                data.insert(at, other.substr(from, pick(64)));
            }
        }
    }
    return data;
}

TEST(PromotionFuzz, ResponseParserKeepsItsBoundsOnEveryMutant) {
    const auto corpus = Corpus("answer-");
    ASSERT_FALSE(corpus.empty());
    std::mt19937 random(kSeed);
    int parsed = 0;
    for (const std::string& seed : corpus)
        for (int i = 0; i < kMutantsPerFile; ++i) {
            const std::string mutant = Mutate(seed, corpus, random);
            std::string error;
            std::vector<std::string> warnings;
            const auto response = PromotionResponse::Parse(mutant, error, &warnings);
            if (!response) {
                // A refusal must carry a reason. ASSERT ends the test at the first bad mutant, and
                // the message prints the input that caused it.
                ASSERT_FALSE(error.empty()) << mutant;
                continue;
            }
            ++parsed;
            // The limits come from the parser's own constants, so changing one there moves the
            // check with it. Lengths are counted in bytes.
            ASSERT_LE(response->UTM_Data.size(), PromotionResponse::kMaxRecords);
            for (const auto& record : response->UTM_Data) {
                ASSERT_LE(record.title.size(), PromotionResponse::kMaxTextLength);
                ASSERT_LE(record.screen.size(), PromotionResponse::kMaxScreens);
                // Checked from below as well, so a zero or negative duration in a mutant must not
                // reach a record.
                ASSERT_GE(record.duration, 1);
                ASSERT_LE(record.duration, PromotionResponse::kMaxDurationSeconds);
            }
        }
    EXPECT_GT(parsed, 0) << "some mutants must still parse, or the fuzz only tests the JSON reader's refusal";
}

TEST(PromotionFuzz, PictureDecoderKeepsItsBoundsOnEveryMutant) {
    const auto corpus = Corpus("picture-");
    ASSERT_FALSE(corpus.empty());
    std::mt19937 random(kSeed);
    int decoded = 0;
    for (const std::string& seed : corpus)
        for (int i = 0; i < kMutantsPerFile; ++i) {
            std::string error;
            const auto picture = PromotionPicture::Decode(Mutate(seed, corpus, random), error);
            if (!picture) {
                ASSERT_FALSE(error.empty());
                continue;
            }
            ++decoded;
            ASSERT_GT(picture->Width(), 0);
            ASSERT_LE(picture->Width(), PromotionPicture::kMaxSidePixels);
            ASSERT_LE(picture->Height(), PromotionPicture::kMaxSidePixels);
            // A decoded picture must hold four bytes for each pixel, so 8 by 4 means 128. The cast
            // comes first so that the product is worked out in size_t and not in int.
            ASSERT_EQ(picture->Pixels().rgba.size(), std::size_t(picture->Width()) * picture->Height() * 4);
        }
    // Without this the loop could pass with every mutant refused and the size checks never
    // reached.
    EXPECT_GT(decoded, 0);
}

TEST(PromotionFuzz, CorpusSeedsGiveTheirExpectedResults) {
    std::string error;
    std::vector<std::string> warnings;
    std::ifstream odd(std::filesystem::path(PROMOTION_CORPUS) / "answer-odd.json");
    std::stringstream text;
    text << odd.rdbuf();
    const auto response = PromotionResponse::Parse(text.str(), error, &warnings);
    ASSERT_TRUE(response) << error;
    // Fatal, because the lines below index records 0 and 1.
    ASSERT_EQ(response->UTM_Data.size(), 2u) << "the text record is skipped";
    EXPECT_EQ(response->UTM_Data[0].title, "") << "a number is no title";
    // The smallest duration a record may have, the same lower bound the mutants are held to.
    EXPECT_EQ(response->UTM_Data[0].duration, 1);
    EXPECT_EQ(response->UTM_Data[1].screen, std::vector<std::string>{"Pause"});
    EXPECT_FALSE(warnings.empty());

    for (const char* name : {"picture-huge-header.png", "picture-wide-header.png"}) {
        std::ifstream file(std::filesystem::path(PROMOTION_CORPUS) / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        // Cleared so that each file has to produce its own error and cannot pass on the previous
        // one's.
        error.clear();
        EXPECT_EQ(PromotionPicture::Decode(bytes.str(), error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Reads the error left by the last name in the list, so picture-wide-header.png has to stay
    // last.
    EXPECT_NE(error.find("4000x16, beyond 2048 pixels a side"), std::string::npos) << error;
}

}  // namespace
}  // namespace bw::test
