#pragma once
// Something a UI tree draws: an image or a text. Graphics are what presses hit; the widgets above
// them (buttons, sliders, text inputs) respond.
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
    bool catchesPresses = true;  // presses can hit it (and stop at it)

    /// Appends this graphic's quads, in draw order.
    virtual void AddQuads(const UiDrawArgs& args, OverlayList& overlay) const = 0;
};

/// `base` multiplied by `tint`, with its alpha also multiplied by `opacity`.
constexpr Color TintColor(Color base, Color tint, float opacity) {
    return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * opacity};
}

}  // namespace bw
