#pragma once
// A widget that responds to fingers (the mouse is finger 0). The UI system hands each finger to the
// widget it went down on, and keeps handing that finger to it until it lifts, wherever it moves.
#include "engine/core/math/Vec2.h"

namespace bw {

struct UiPointer {
    int touchId = 0;
    Vec2 position;  // window pixels, origin bottom-left
};

class UiPointerTarget {
public:
    virtual ~UiPointerTarget() = default;
    /// Whether a finger going down on it now would be taken (its own acceptsInput flag).
    virtual bool AcceptsPointer() const = 0;
    virtual void PointerDown(const UiPointer& pointer) = 0;
    virtual void PointerMove(const UiPointer&) {}
    /// `releasedOver`: the finger lifted over this widget again (false when it was taken away).
    virtual void PointerUp(const UiPointer& pointer, bool releasedOver) = 0;
    /// Once a frame before drawing, so the widget can show its state; `groupsAcceptInput` is
    /// false while a canvas group above it refuses input.
    virtual void ShowState(bool groupsAcceptInput) { (void)groupsAcceptInput; }
};

}  // namespace bw
