/*
 * Checks a font file before stb_truetype reads it, then makes one GlyphAtlas per pixel size on
 * demand. LoadAsset reads the file, FromBytes validates and opens it, and AtlasFor and
 * NearestAtlas share one map of atlases. The bytes stay in the font as long as it lives, because
 * the face keeps pointing into them.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <iterator>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

namespace bw {

namespace {

// TrueType stores the high byte first: bytes 01 2C give 300.
size_t ReadU16(const std::vector<unsigned char>& bytes, size_t at) {
    return size_t(bytes[at]) << 8 | bytes[at + 1];
}

size_t ReadU32(const std::vector<unsigned char>& bytes, size_t at) {
    return ReadU16(bytes, at) << 16 | ReadU16(bytes, at + 2);
}

/// stb trusts a font's table directory: a truncated file would have it read past the end, so the
/// directory and every table it lists must lie inside the file.
bool TablesInsideFile(const std::vector<unsigned char>& file, size_t offset) {
    constexpr size_t kHeader = 12, kEntry = 16;
    if (offset + kHeader > file.size()) return false;
    const size_t tables = ReadU16(file, offset + 4);
    if (offset + kHeader + tables * kEntry > file.size()) return false;
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = offset + kHeader + i * kEntry;
        // An entry holds its table's offset at byte 8 and its length at byte 12; offset 900 with
        // length 200 fails in a file of 1000 bytes.
        if (ReadU32(file, entry + 8) + ReadU32(file, entry + 12) > file.size()) return false;
    }
    return true;
}

}  // namespace

Font::Font(std::vector<unsigned char> fileBytes)
    : file_(std::move(fileBytes)), face_(std::make_unique<stbtt_fontinfo>()) {}

// Defined here because unique_ptr needs the complete stbtt_fontinfo to delete it, and the header
// only declares that type.
Font::~Font() = default;

const GlyphAtlas& Font::AtlasFor(int pixelSize) {
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::unique_ptr<GlyphAtlas>& atlas = atlases_[size];
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(*face_, size, Path());
    return *atlas;
}

const GlyphAtlas& Font::NearestAtlas(int pixelSize) {
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto above = atlases_.lower_bound(size);
    if (above == atlases_.end()) return atlases_.empty() ? AtlasFor(size) : *atlases_.rbegin()->second;
    // The nearer size wins and a tie goes to the larger: with 16 and 32 made, 20 takes 16 and 24
    // takes 32.
    if (above == atlases_.begin() || above->first - size <= size - std::prev(above)->first)
        return *above->second;
    return *std::prev(above)->second;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<unsigned char> fileBytes, std::string& error) {
    std::shared_ptr<Font> font(new Font(std::move(fileBytes)));
    const std::vector<unsigned char>& file = font->file_;
    constexpr size_t kSmallestHeader = 16;  // a font collection's header, longer than a lone font's
    const int offset = file.size() < kSmallestHeader ? -1 : stbtt_GetFontOffsetForIndex(file.data(), 0);
    // The order matters: stbtt_InitFont looks tables up in the directory, so that is checked
    // before it runs.
    if (offset < 0 || !TablesInsideFile(file, size_t(offset)) ||
        !stbtt_InitFont(font->face_.get(), file.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }
    return font;
}

std::shared_ptr<Font> Font::LoadAsset(AssetStore&, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!AssetStore::ReadBytes(file, bytes, error)) return nullptr;
    return FromBytes(std::move(bytes), error);
}

}  // namespace bw
