#pragma once
// Lays a UTF-8 text out in a box: lines broken at newlines and, when wrapping, between words (or
// inside a word longer than the box), each line aligned, the block aligned in the box.
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/ui/TextAlignment.h"

namespace bw {

class GlyphAtlas;

struct TextBox {
    Vec2 size;  // atlas pixels; lines may overflow it
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;           // break lines wider than the box
    float lineHeightScale = 1;  // multiplies the font's baseline-to-baseline distance
};

struct PlacedGlyph {
    Rect quad;     // atlas pixels from the box's bottom-left corner
    Rect uv;       // in its atlas page's texture
    int page = 0;  // the atlas page that holds it
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs in reading order (spaces make none)
    int lineCount = 0;
    float widestLine = 0;  // atlas pixels
};

TextLayout LayoutText(const GlyphAtlas& atlas, std::string_view utf8, const TextBox& box);

}  // namespace bw
