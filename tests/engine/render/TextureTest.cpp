// Texture files: the header is checked at load, the pixels decoded on first use; edits in part
// are remembered so a renderer can send only what changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"

namespace bw::test {
namespace {

// Gives each test its own folder holding a 3 by 2 picture, which a test may damage before it calls
// `Load`. `written` keeps the pixels for comparison.
class TextureFile : public ::testing::Test {
protected:
    TextureFile() {
        // This must be a writable array, since mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/breakwater-texture-XXXXXX";
        folder = mkdtemp(pattern);
        Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4)};
        // The 24 bytes run from 0 to 230 in steps of 10, so each differs from the others and none
        // wraps; a swapped channel or row would show.
        for (size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = std::uint8_t(i * 10);
        std::string error;
        EXPECT_TRUE(SavePng(image, folder / "picture.png", error)) << error;
        written = image;
    }
    ~TextureFile() override { std::filesystem::remove_all(folder); }

    // The store is local and gone on return, so a later `Pixels()` call decodes without it. The
    // result is null when the load is refused, with the reason in `error`.
    std::shared_ptr<Texture> Load(std::string& error) {
        AssetStore store(folder);
        return store.Load<Texture>("picture.png", &error);
    }
    void KeepFirstBytes(std::uintmax_t bytes) { std::filesystem::resize_file(folder / "picture.png", bytes); }

    std::filesystem::path folder;
    Image written;
};

TEST_F(TextureFile, KnowsItsSizeAtLoadAndItsPixelsOnFirstUse) {
    std::string error;
    auto texture = Load(error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Pixels().rgba, written.rgba);
    EXPECT_EQ(texture->Pixels().width, 3);
}

TEST_F(TextureFile, DamagedPastItsHeaderLoadsThenLogsAndDrawsWithout) {
    // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also removes 8 bytes in front of
    // it, while the size at the start of the file is untouched.
    KeepFirstBytes(std::filesystem::file_size(folder / "picture.png") - 20);  // the image data cut
    LogCapture log;
    std::string error;
    auto texture = Load(error);
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(texture->Width(), 3) << "the header is whole";
    EXPECT_TRUE(texture->Pixels().Empty());
    EXPECT_TRUE(log.Contains("texture 'picture.png': not a readable image"));
}

TEST_F(TextureFile, WithoutAnImageHeaderIsRefusedAtLoad) {
    // Opening the stream empties the old picture, and the temporary closes at the end of the
    // statement, so the text is on disk before `Load` reads it.
    std::ofstream(folder / "picture.png") << "not a picture";
    std::string error;
    EXPECT_FALSE(Load(error));
    EXPECT_NE(error.find("not a readable image"), std::string::npos) << error;
}

// Rectangles are x, y, width, height. The first edit covers columns 2 to 5 of row 3 and the second
// columns 8 and 9 of rows 1 to 5; the smallest rectangle round both is {2, 1, 8, 5}, which
// includes pixels neither edit touched.
TEST(TextureEdits, TellWhatChangedSinceARevisionOrThatItIsNotKnown) {
    Texture texture(Image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)});
    const unsigned start = texture.Revision();
    texture.EditPixels({2, 3, 4, 1});
    const unsigned afterFirst = texture.Revision();
    texture.EditPixels({8, 1, 2, 5});
    struct Case {
        unsigned since;
        PixelRect changed;
    };
    for (const Case& c :
         {Case{start, {2, 1, 8, 5}}, Case{afterFirst, {8, 1, 2, 5}}, Case{texture.Revision(), {}}}) {
        // Starting from -1 shows that the call fills in the rectangle even when nothing changed
        // and the answer is an empty one.
        PixelRect changed{-1, -1, -1, -1};
        EXPECT_TRUE(texture.ChangedSince(c.since, changed)) << c.since;
        EXPECT_EQ(changed, c.changed) << c.since;
    }

    PixelRect changed;
    texture.SetPixels(Image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)});
    EXPECT_FALSE(texture.ChangedSince(afterFirst, changed)) << "replaced whole since";
    const unsigned replaced = texture.Revision();
    // Edit i touches one pixel, going row by row. The last, 99, is column 3 of row 6, so all of
    // them together span 16 columns and 7 rows.
    for (int i = 0; i < 100; ++i) texture.EditPixels({i % 16, i / 16, 1, 1});
    EXPECT_TRUE(texture.ChangedSince(replaced, changed));
    EXPECT_EQ(changed, (PixelRect{0, 0, 16, 7})) << "more edits than are kept, the oldest merged";
    // Each edit has to raise the revision by exactly one for this to mean the last three edits,
    // numbers 97 to 99.
    EXPECT_TRUE(texture.ChangedSince(texture.Revision() - 3, changed));
    EXPECT_EQ(changed, (PixelRect{1, 6, 3, 1})) << "the last three: columns 1, 2 and 3 of row 6";
}

}  // namespace
}  // namespace bw::test
