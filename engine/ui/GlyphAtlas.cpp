#include "engine/ui/GlyphAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"

namespace bw {

namespace {

// A page side of about eight ems holds a hundred glyphs or so: the usual texts of one size fit
// one page. The cap keeps a fresh page's upload small (a glyph added later sends only its own
// rectangle).
constexpr int kPageEms = 8;
constexpr int kMinPageSide = 256, kMaxPageSide = 1024;

bool IsControl(char32_t code) {
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

/// White everywhere, so filtering at a glyph's edge blends no other colour in; clear until drawn on.
std::shared_ptr<Texture> BlankPage(int side) {
    Image image;
    image.width = image.height = side;
    const size_t row = size_t(side) * 4;
    image.rgba.resize(row * size_t(side));
    for (size_t i = 0; i < row; i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (size_t y = 1; y < size_t(side); ++y)
        std::copy_n(image.rgba.begin(), row, image.rgba.begin() + y * row);
    auto page = std::make_shared<Texture>(std::move(image));
    page->SetDrawnOnlyWhereEdited();
    return page;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const stbtt_fontinfo& face, int pixelSize, std::string fontName)
    : face_(face),
      fontName_(std::move(fontName)),
      pixelSize_(pixelSize),
      scale_(stbtt_ScaleForMappingEmToPixels(&face, float(pixelSize))),
      pageSide_(std::clamp(int(std::bit_ceil(unsigned(pixelSize * kPageEms))), kMinPageSide, kMaxPageSide)) {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&face, &ascent, &descent, &lineGap);
    ascent_ = float(ascent) * scale_;
    descent_ = -float(descent) * scale_;
    lineGap_ = float(lineGap) * scale_;
    Glyph question;  // a fresh atlas always has room for it; a font without '?' gives its missing-glyph box
    Place(stbtt_FindGlyphIndex(&face, '?'), question);
    glyphs_[U'?'] = question;
}

const Glyph& GlyphAtlas::Find(char32_t code) const {
    if (auto it = glyphs_.find(code); it != glyphs_.end()) return it->second;
    const int index = IsControl(code) ? 0 : stbtt_FindGlyphIndex(&face_, int(code));
    Glyph glyph;
    if (index == 0 || !Place(index, glyph)) glyph = glyphs_.at(U'?');
    return glyphs_[code] = glyph;
}

bool GlyphAtlas::Place(int index, Glyph& glyph) const {
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&face_, index, &advance, &leftBearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_, index, scale_, scale_, &x0, &y0, &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    glyph.advance = scale_ * float(advance);
    if (width <= 0 || height <= 0) return true;  // a space: it only moves the pen

    int x = 0, y = 0;
    if (!Reserve(width, height, glyph.page, x, y)) {
        if (!fullLogged_)
            Log::Warning("font '" + fontName_ + "' at " + std::to_string(pixelSize_) +
                         " px: no room for more glyphs, further characters draw as '?'");
        fullLogged_ = true;
        return false;
    }
    std::vector<unsigned char> coverage(size_t(width) * size_t(height));
    stbtt_MakeGlyphBitmapSubpixel(&face_, coverage.data(), width, height, width, scale_, scale_, 0, 0, index);
    Image& pixels = pages_[size_t(glyph.page)].texture->EditPixels(
        {x - 1, y - 1, width + 2, height + 2});  // with its blank border, which filtering reads
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels.rgba[(size_t(y + row) * size_t(pageSide_) + size_t(x + column)) * 4 + 3] =
                coverage[size_t(row) * size_t(width) + size_t(column)];
    ++glyphsMade_;

    // stb measures down from the top; the overlay measures up from the bottom.
    const float side = float(pageSide_);
    glyph.quad = {float(x0), -float(y1), float(width), float(height)};
    glyph.uv = {float(x) / side, 1 - float(y + height) / side, float(width) / side, float(height) / side};
    return true;
}

bool GlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) const {
    const int side = pageSide_;
    if (width + 2 > side || height + 2 > side) return false;
    for (bool fresh : {false, true}) {
        if (fresh || pages_.empty()) {
            if ((pages_.size() + 1) * size_t(side) * size_t(side) > size_t(kMaxAtlasPixels)) return false;
            pages_.push_back({BlankPage(side)});
        }
        Page& last = pages_.back();
        if (last.penX + width + 1 > side) {  // the row is full: the next starts below its tallest glyph
            last.rowY += last.rowHeight + 1;
            last.penX = 1;
            last.rowHeight = 0;
        }
        if (last.rowY + height + 1 > side) continue;
        page = int(pages_.size()) - 1;
        x = last.penX;
        y = last.rowY;
        last.penX += width + 1;
        last.rowHeight = std::max(last.rowHeight, height);
        return true;
    }
    return false;
}

}  // namespace bw
