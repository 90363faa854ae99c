#pragma once
// Hands each frame's touches to widgets. A finger that goes down on a widget belongs to it until it
// lifts: its moves and its release go there wherever it is, and other fingers are tracked apart.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Touch.h"

namespace bw {

class Behaviour;
class Input;
class UiGraphic;
class UiLayout;
class UiPointerTarget;

class PointerRouter {
public:
    /// Hears every finger that went down this frame, with the widget it went down on (or null).
    using FingerDownListener = std::function<void(Behaviour* widget)>;

    /// Routes this frame's touches through `layout`; true when any widget was told something.
    bool Route(const Input& input, const UiLayout& layout, const FingerDownListener& onFingerDown);

    /// The widget that a press on `hit` reaches: the first one on its object or above it, up to
    /// its canvas. Null when there is none.
    static Behaviour* WidgetFor(const UiGraphic* hit);

    int HeldFingerCount() const { return int(captures_.size()); }

private:
    struct Capture {
        int touchId;
        Handle<Behaviour> owner;
        UiPointerTarget* widget;
    };

    void FingerDown(const Touch& touch, const UiLayout& layout, const FingerDownListener& onFingerDown);
    void FingerLifted(const Touch& touch, const UiLayout& layout);
    Capture* Find(int touchId);

    std::vector<Capture> captures_;
};

}  // namespace bw
