#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/ui/TextQuads.h"
#include "engine/ui/UiSystem.h"

namespace bw {

UiText::ScreenLayout UiText::LayOut(const UiPlacement& placement) const {
    ScreenLayout result;
    const std::shared_ptr<Font> face = font ? font : UiSystem::Of(engine()).DefaultFont();
    if (!face || text.empty() || fontSize <= 0) return result;
    const Vec2 wantedPixels =
        Vec2{fontSize * placement.unitsToPixels.x, fontSize * placement.unitsToPixels.y};
    result.atlas = &face->AtlasFor(int(std::lround(wantedPixels.y)));
    const float atlasSize = float(result.atlas->PixelSize());
    result.pixelsPerAtlasPixel = wantedPixels / atlasSize;
    if (result.pixelsPerAtlasPixel.x <= 0 || result.pixelsPerAtlasPixel.y <= 0) return {};

    const Rect& rect = placement.screenRect;
    TextBox box;
    box.size = {rect.width / result.pixelsPerAtlasPixel.x, rect.height / result.pixelsPerAtlasPixel.y};
    box.horizontal = horizontalAlign;
    box.vertical = verticalAlign;
    box.wrap = wrap;
    box.lineHeightScale = lineHeightScale;
    result.layout = LayoutText(*result.atlas, text, box);
    return result;
}

void UiText::AddQuads(const UiDrawArgs& args, OverlayList& overlay) const {
    const ScreenLayout laidOut = LayOut(args.placement);
    if (!laidOut.atlas) return;
    const Rect& rect = args.placement.screenRect;
    AddGlyphQuads(laidOut.layout, *laidOut.atlas, {rect.x, rect.y}, laidOut.pixelsPerAtlasPixel,
                  TintColor(color, Color{}, opacity * args.groupOpacity), overlay);
}

}  // namespace bw
