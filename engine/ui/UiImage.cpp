/*
 * Draws the image as one overlay quad, or none when tint and opacities leave it fully transparent.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/OverlayList.h"

namespace bw {

Rect UiImage::SpriteUv() const {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0)
        return {0, 0, 1, 1};
    // In a 100 x 200 texture, a 50 x 40 sprite at (10, 20) gives u 0.1, v 1 - 60/200 = 0.7, width
    // 0.5 and height 0.2.
    const float width = float(texture->Width());
    const float height = float(texture->Height());
    // The sprite is measured from the top; texture coordinates run from the bottom.
    return {spritePosition.x / width, 1 - (spritePosition.y + spriteSize.y) / height, spriteSize.x / width,
            spriteSize.y / height};
}

void UiImage::AddQuads(const UiDrawArgs& args, OverlayList& overlay) const {
    const Color drawn = TintColor(color, tint_, opacity * args.groupOpacity);
    if (drawn.a <= 0) return;
    OverlayQuad quad;
    quad.screenRect = args.placement.screenRect;
    quad.uv = SpriteUv();
    quad.color = drawn;
    quad.texture = texture;
    overlay.Add(std::move(quad));
}

}  // namespace bw
