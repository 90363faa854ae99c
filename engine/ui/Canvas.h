#pragma once
// The root of a UI tree: everything below it is laid out inside the screen and drawn over the
// scene. Layouts are written in canvas units for a reference resolution; the canvas scales them
// to the window, matching its width, its height or a blend of the two.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/UiPlacement.h"

namespace bw {

class Canvas final : public Behaviour {
public:
    Vec2 designResolution{1280, 800};  // canvas units of the screen the layouts were made for
    float followHeight = 0;            // 0 scales with the width, 1 with the height, between blends
    int drawOrder = 0;                 // higher draws above and is hit first

    static void Describe(FieldTable<Canvas>& t) {
        t.Field("designResolution", &Canvas::designResolution);
        t.Field("followHeight", &Canvas::followHeight);
        t.Field("drawOrder", &Canvas::drawOrder);
    }

    /// Pixels per canvas unit for a screen of `screenPixels` (blended in log space, so a window
    /// twice as wide and half as high keeps the scale at 1 with a half blend).
    static float ScaleFor(Vec2 screenPixels, Vec2 designResolution, float followHeight);

    /// Pixels per canvas unit as laid out this frame; a canvas inside another takes the outer one's.
    float PixelsPerUnit() const { return Placement().unitsToPixels.y; }
    /// The canvas's rectangle this frame: the whole screen, or its place inside an outer canvas.
    Rect ScreenRect() const { return Placement().screenRect; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class UiLayout;
    const UiPlacement& Placement() const;  // laid out first if the UI has not been since the last frame

    UiPlacement placement_;
};

}  // namespace bw
