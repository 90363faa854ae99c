#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/ui/TextQuads.h"
#include "engine/ui/UiSystem.h"

namespace bw {

namespace {

bool SameBox(const TextBox& a, const TextBox& b) {
    return a.size.x == b.size.x && a.size.y == b.size.y && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.wrap == b.wrap && a.lineHeightScale == b.lineHeightScale;
}

}  // namespace

const TextLayout& UiText::LayOut(const GlyphAtlas& atlas, const TextBox& box) const {
    if (cache_.atlas != &atlas || cache_.text != text || !SameBox(cache_.box, box)) {
        cache_.layout = LayoutText(atlas, text, box);
        cache_.atlas = &atlas;
        cache_.text = text;
        cache_.box = box;
    }
    return cache_.layout;
}

void UiText::AddQuads(const UiDrawArgs& args, OverlayList& overlay) const {
    const std::shared_ptr<Font> face = font ? font : UiSystem::Of(engine()).DefaultFont();
    if (!face || text.empty() || fontSize <= 0) return;
    const UiPlacement& placement = args.placement;
    const Vec2 wantedPixels =
        Vec2{fontSize * placement.unitsToPixels.x, fontSize * placement.unitsToPixels.y};
    // While its size changes from frame to frame (a scale tween), the text is drawn scaled from
    // the nearest atlas already made: baking every size it passes through made a new atlas with
    // its glyphs and page texture each frame. Once its size holds for a frame, it gets its own.
    const int pixelSize = int(std::lround(wantedPixels.y));
    const bool resizing = drawnPixelSize_ != 0 && pixelSize != drawnPixelSize_;
    drawnPixelSize_ = pixelSize;
    const GlyphAtlas& atlas = resizing ? face->NearestAtlas(pixelSize) : face->AtlasFor(pixelSize);
    const Vec2 pixelsPerAtlasPixel = wantedPixels / float(atlas.PixelSize());
    if (pixelsPerAtlasPixel.x <= 0 || pixelsPerAtlasPixel.y <= 0) return;

    const Rect& rect = placement.screenRect;
    TextBox box;
    box.size = {rect.width / pixelsPerAtlasPixel.x, rect.height / pixelsPerAtlasPixel.y};
    box.horizontal = horizontalAlign;
    box.vertical = verticalAlign;
    box.wrap = wrap;
    box.lineHeightScale = lineHeightScale;
    AddGlyphQuads(LayOut(atlas, box), atlas, {rect.x, rect.y}, pixelsPerAtlasPixel,
                  TintColor(color, Color{}, opacity * args.groupOpacity), overlay);
}

}  // namespace bw
