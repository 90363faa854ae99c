#pragma once
// Something a UI tree draws: an image or a text. Graphics are what presses hit; the widgets on
// them or above them (buttons, sliders, text inputs) respond. A graphic that belongs to no widget
// only draws, and presses pass through it, unless it is set to catch them on its own (a panel's
// backdrop that keeps presses from the screen below).
#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/ui/UiPlacement.h"

namespace bw {

class OverlayList;

/// What the layout hands a graphic when it is drawn.
struct UiDrawArgs {
    UiPlacement placement;   // the graphic's rectangle and pixels per canvas unit
    float groupOpacity = 1;  // of the canvas groups above it
};

class UiGraphic : public Behaviour {
public:
    bool catchesPresses = false;  // presses stop at it even when it belongs to no widget

    /// Appends this graphic's quads, in draw order.
    virtual void AddQuads(const UiDrawArgs& args, OverlayList& overlay) const = 0;
};

/// `base` multiplied by `tint`, with its alpha also multiplied by `opacity`.
constexpr Color TintColor(Color base, Color tint, float opacity) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * opacity};
}

}  // namespace bw
