#pragma once
// Turns laid-out glyphs into overlay quads; shared by UI texts and immediate-mode labels.
#include "engine/core/math/Color.h"
#include "engine/core/math/Vec2.h"

namespace bw {

class GlyphAtlas;
class OverlayList;
struct TextLayout;

/// Appends one quad per glyph: the layout's box corner lands on `boxOriginPixels` and each atlas
/// pixel covers `pixelsPerAtlasPixel` window pixels.
void AddGlyphQuads(const TextLayout& layout, const GlyphAtlas& atlas, Vec2 boxOriginPixels,
                   Vec2 pixelsPerAtlasPixel, Color color, OverlayList& overlay);

}  // namespace bw
