#pragma once
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vec2.h"

namespace bw {

/// Where the layout put a canvas or a UI rectangle this frame.
struct UiPlacement {
    Rect screenRect;           // window pixels, origin bottom-left
    Vec2 unitsToPixels{1, 1};  // pixels per canvas unit here: the canvas scale times the transforms' scales
};

}  // namespace bw
