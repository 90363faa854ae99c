#pragma once
// One finger on the screen as the game sees it in a frame.
#include "engine/core/math/Vec2.h"

namespace bw {

enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // held and moved since last frame
    Stationary,  // held without moving since last frame
    Ended,       // lifted this frame; gone next frame
    Canceled,    // taken away by the system this frame (focus lost); gone next frame
};

/// Positions are in window pixels with the origin at the bottom-left corner and y growing upwards,
/// so dragging a finger up the screen gives a positive deltaPosition.y. Backends convert from
/// their own window coordinates before handing events over.
struct Touch {
    int id = -1;                              // stable while the finger is down; the mouse is finger 0
    Vec2 position;                            // pixels, bottom-left origin
    Vec2 deltaPosition;                       // pixels moved since last frame; zero in the frame it began
    TouchPhase phase = TouchPhase::Canceled;  // a default touch reads as already gone
};

}  // namespace bw
