#include "engine/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <array>

namespace bw {

namespace {

constexpr int kFirstAscii = 32, kAsciiCount = 95;     // ' ' .. '~'
constexpr int kFirstLatin1 = 160, kLatin1Count = 96;  // no-break space .. 'ÿ'
constexpr std::array<int, 10> kTypographicMarks = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C,
                                                   0x201D, 0x2022, 0x2026, 0x20AC, 0xFFFD};
constexpr int kMaxAtlasSide = 4096;

struct Packed {
    std::vector<stbtt_packedchar> ascii = std::vector<stbtt_packedchar>(kAsciiCount);
    std::vector<stbtt_packedchar> latin1 = std::vector<stbtt_packedchar>(kLatin1Count);
    std::vector<stbtt_packedchar> marks = std::vector<stbtt_packedchar>(kTypographicMarks.size());
};

/// Packs every glyph into a `width` x `height` coverage bitmap; false when they do not fit.
bool TryPack(const std::vector<unsigned char>& fontFile, int pixelSize, int width, int height,
             std::vector<unsigned char>& coverage, Packed& packed) {
    coverage.assign(size_t(width) * size_t(height), 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, coverage.data(), width, height, 0, 1, nullptr)) return false;
    int marks[kTypographicMarks.size()];
    std::copy(kTypographicMarks.begin(), kTypographicMarks.end(), marks);
    const float size = STBTT_POINT_SIZE(float(pixelSize));
    stbtt_pack_range ranges[3] = {};
    ranges[0] = {size, kFirstAscii, nullptr, kAsciiCount, packed.ascii.data(), 0, 0};
    ranges[1] = {size, kFirstLatin1, nullptr, kLatin1Count, packed.latin1.data(), 0, 0};
    ranges[2] = {size, 0, marks, int(kTypographicMarks.size()), packed.marks.data(), 0, 0};
    const bool fitted = stbtt_PackFontRanges(&context, fontFile.data(), 0, ranges, 3) != 0;
    stbtt_PackEnd(&context);
    return fitted;
}

Glyph ToGlyph(const stbtt_packedchar& c, int width, int height) {
    Glyph g;
    // stb measures down from the top; the overlay measures up from the bottom.
    g.quad = {c.xoff, -c.yoff2, c.xoff2 - c.xoff, c.yoff2 - c.yoff};
    g.uv = {float(c.x0) / float(width), 1 - float(c.y1) / float(height), float(c.x1 - c.x0) / float(width),
            float(c.y1 - c.y0) / float(height)};
    g.advance = c.xadvance;
    return g;
}

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Bake(const std::vector<unsigned char>& fontFile, int pixelSize,
                                             std::string& error) {
    stbtt_fontinfo info;
    const int offset = fontFile.empty() ? -1 : stbtt_GetFontOffsetForIndex(fontFile.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, fontFile.data(), offset)) {
        error = "not a TrueType font";
        return nullptr;
    }

    std::vector<unsigned char> coverage;
    Packed packed;
    int width = 256, height = 256;
    while (!TryPack(fontFile, pixelSize, width, height, coverage, packed)) {
        if (width >= kMaxAtlasSide && height >= kMaxAtlasSide) {
            error = "glyphs of size " + std::to_string(pixelSize) + " do not fit one texture";
            return nullptr;
        }
        (width <= height ? width : height) *= 2;
    }

    auto atlas = std::unique_ptr<GlyphAtlas>(new GlyphAtlas());
    atlas->pixelSize_ = pixelSize;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, float(pixelSize));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent_ = float(ascent) * scale;
    atlas->descent_ = -float(descent) * scale;
    atlas->lineGap_ = float(lineGap) * scale;

    for (int i = 0; i < kAsciiCount; ++i)
        atlas->glyphs_[char32_t(kFirstAscii + i)] = ToGlyph(packed.ascii[i], width, height);
    for (int i = 0; i < kLatin1Count; ++i)
        atlas->glyphs_[char32_t(kFirstLatin1 + i)] = ToGlyph(packed.latin1[i], width, height);
    for (size_t i = 0; i < kTypographicMarks.size(); ++i)
        atlas->glyphs_[char32_t(kTypographicMarks[i])] = ToGlyph(packed.marks[i], width, height);

    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) image.rgba[i * 4 + 3] = coverage[i];
    atlas->texture_ = std::make_shared<Texture>(std::move(image));
    return atlas;
}

const Glyph& GlyphAtlas::Find(char32_t code) const {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    return glyphs_.at(U'?');
}

}  // namespace bw
