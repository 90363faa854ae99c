#pragma once
// One font at one pixel size: each glyph is rasterised the first time a text asks for it, into
// texture pages of a fixed size, so a scene pays only for the characters its texts show and a
// glyph, once placed, keeps its page and texture coordinates for good.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace bw {

struct Glyph {
    Rect quad;          // pixels, relative to the pen on the baseline, y up; empty for a space
    Rect uv;            // its place in its page's texture, origin bottom-left
    float advance = 0;  // pixels the pen moves on
    int page = 0;       // the page texture that holds it
};

class GlyphAtlas {
public:
    /// Most pixels the pages of one atlas may take (64 MB of texture); a glyph beyond them reads as '?'.
    static constexpr int kMaxAtlasPixels = 4096 * 4096;

    /// The glyphs of `face` (which must outlive the atlas) at an em size of `pixelSize`; only '?',
    /// the stand-in for what cannot be drawn, is rasterised at once. `fontName` names it in the log.
    GlyphAtlas(const stbtt_fontinfo& face, int pixelSize, std::string fontName);

    int PixelSize() const { return pixelSize_; }
    float Ascent() const { return ascent_; }                            // pixels above the baseline
    float Descent() const { return descent_; }                          // pixels below the baseline, positive
    float LineHeight() const { return ascent_ + descent_ + lineGap_; }  // baseline to baseline
    /// The glyph of `code`, rasterised on first use. A control character, a character the font
    /// lacks, or one that finds no room left in the atlas reads as '?'.
    const Glyph& Find(char32_t code) const;
    /// White pixels whose alpha is the coverage of the glyphs on that page so far.
    const std::shared_ptr<Texture>& PageTexture(int page) const { return pages_.at(size_t(page)).texture; }
    int PageCount() const { return int(pages_.size()); }
    /// Glyphs rasterised by every atlas so far (atlases live on the main thread), for frame reports.
    static long GlyphsMade() { return glyphsMade_; }

private:
    /// Glyphs go in rows from the top-left; each keeps a blank pixel on every side, so filtering
    /// never blends in a neighbour.
    struct Page {
        std::shared_ptr<Texture> texture;
        int penX = 1, rowY = 1, rowHeight = 0;
    };

    /// Rasterises the font's glyph `index` into a page with room for it; false when the atlas is full.
    bool Place(int index, Glyph& glyph) const;
    /// Where a `width` x `height` bitmap goes on the last page (a new one when it is full); false
    /// when no page may be added or the bitmap is larger than a page.
    bool Reserve(int width, int height, int& page, int& x, int& y) const;

    const stbtt_fontinfo& face_;
    std::string fontName_;
    int pixelSize_ = 0;
    float scale_ = 0;  // font units to pixels
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int pageSide_ = 0;
    // A cache that fills as texts ask for glyphs: what a glyph reads never changes once found.
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::vector<Page> pages_;
    mutable bool fullLogged_ = false;
    static inline long glyphsMade_ = 0;
};

}  // namespace bw
