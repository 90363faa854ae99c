/*
 * Turns a rectangle's anchors, offset and size into window pixels inside its parent's placement,
 * and answers where a UI object lies on screen. ScreenRect has the layout refreshed if it is
 * stale, then reads the stored placement.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace bw {

namespace {

Vec2 PerAxis(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

UiPlacement UiRect::PlaceIn(const UiPlacement& parent, Vec2 ownScale) const {
    const Vec2 parentOrigin{parent.screenRect.x, parent.screenRect.y};
    const Vec2 parentSize{parent.screenRect.width, parent.screenRect.height};
    const Vec2 anchorLow = parentOrigin + PerAxis(anchorBottomLeft, parentSize);
    const Vec2 anchorHigh = parentOrigin + PerAxis(anchorTopRight, parentSize);

    // Anchor spans are already pixels; only size and offset need unitsToPixels. With both anchors
    // at x 400, size 100, 2 pixels per unit, centred pivot, no offset and ownScale 0.5, the width
    // is 200, then 100, and the corner lands at 350.
    const Vec2 unscaledSize = (anchorHigh - anchorLow) + PerAxis(size, parent.unitsToPixels);
    const Vec2 pivotPoint =
        anchorLow + PerAxis(anchorHigh - anchorLow, pivot) + PerAxis(offset, parent.unitsToPixels);
    const Vec2 scaledSize = PerAxis(unscaledSize, ownScale);
    const Vec2 corner = pivotPoint - PerAxis(pivot, scaledSize);
    return {{corner.x, corner.y, scaledSize.x, scaledSize.y}, PerAxis(parent.unitsToPixels, ownScale)};
}

Rect UiRect::ScreenRect() const {
    UiSystem::Of(engine()).LatestLayout();  // laid out first if the UI has not been since the last frame
    return placement_.screenRect;
}

Rect UiRect::ScreenRectOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (const UiRect* rect = o->Get<UiRect>()) return rect->ScreenRect();
        if (const Canvas* canvas = o->Get<Canvas>()) return canvas->ScreenRect();
    }
    return {};
}

}  // namespace bw
