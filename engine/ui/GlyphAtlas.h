#pragma once
// One font rasterised at one pixel size: a texture holding every glyph of the character set, and
// where each glyph sits in it and on the baseline.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/Texture.h"

namespace bw {

struct Glyph {
    Rect quad;          // pixels, relative to the pen on the baseline, y up; empty for a space
    Rect uv;            // its place in the atlas texture, origin bottom-left
    float advance = 0;  // pixels the pen moves on
};

class GlyphAtlas {
public:
    /// Rasterises printable ASCII, Latin-1 and common typographic marks (dashes, quotes, ellipsis,
    /// bullet, euro) at an em size of `pixelSize`; null with `error` set when the font cannot be read.
    static std::unique_ptr<GlyphAtlas> Bake(const std::vector<unsigned char>& fontFile, int pixelSize,
                                            std::string& error);

    int PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }                            // pixels above the baseline
    float Descent() const { return descent_; }                          // pixels below the baseline, positive
    float LineHeight() const { return ascent_ + descent_ + lineGap_; }  // baseline to baseline
    /// A character outside the set reads as '?'.
    const Glyph& Find(char32_t code) const;
    /// White pixels whose alpha is the glyphs' coverage.
    const std::shared_ptr<Texture>& AtlasTexture() const { return texture_; }

private:
    GlyphAtlas() = default;

    int pixelSize_ = 0;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace bw
