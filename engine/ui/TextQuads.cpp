/*
 * Scales each glyph's rectangle from atlas pixels to window pixels and shifts it by the box
 * origin: with an origin x of 100 and a scale of 2, a glyph at 5 lands at 110.
 */
#include "engine/ui/TextQuads.h"

#include "engine/render/OverlayList.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

namespace bw {

void AddGlyphQuads(const TextLayout& layout, const GlyphAtlas& atlas, Vec2 boxOriginPixels,
                   Vec2 pixelsPerAtlasPixel, Color color, OverlayList& overlay) {
    // A fully transparent text adds no quads.
    if (color.a <= 0) return;
    const Vec2 scale = pixelsPerAtlasPixel;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        OverlayQuad quad;
        quad.screenRect = {boxOriginPixels.x + glyph.quad.x * scale.x,
                           boxOriginPixels.y + glyph.quad.y * scale.y, glyph.quad.width * scale.x,
                           glyph.quad.height * scale.y};
        quad.uv = glyph.uv;
        quad.color = color;
        quad.texture = atlas.PageTexture(glyph.page);
        overlay.Add(std::move(quad));
    }
}

}  // namespace bw
