/*
 * Turns each frame's touches into PointerDown, PointerMove and PointerUp calls on widgets. Route
 * walks the touches in order: a press looks for a widget under the finger and may record a
 * capture, and later phases of the same finger id go through that capture instead of a new hit
 * test. A capture's raw widget pointer is followed on a move or a lift only after its owner handle
 * proves live and active.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointerTarget.h"

namespace bw {

namespace {

UiPointerTarget* AsWidget(Behaviour* b) {
    return b ? dynamic_cast<UiPointerTarget*>(b) : nullptr;
}

bool IsLive(const Handle<Behaviour>& owner) {
    return owner && owner->IsActiveAndEnabled();
}

}  // namespace

Behaviour* PointerRouter::WidgetFor(const UiGraphic* hit) {
    if (!hit) return nullptr;
    for (const SceneObject* o = &hit->object(); o; o = o->Parent()) {
        for (const auto& b : o->Behaviours())
            if (AsWidget(b.get()) && b->IsActiveAndEnabled()) return b.get();
        // Checked after the object's own behaviours, so a widget on the canvas object itself is
        // still found.
        if (o->Get<Canvas>()) break;  // presses do not leave their canvas
    }
    return nullptr;
}

bool PointerRouter::Route(const Input& input, const UiLayout& layout,
                          const FingerDownListener& onFingerDown) {
    std::erase_if(captures_, [](const Capture& c) { return !c.owner; });
    bool delivered = false;
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        switch (touch.phase) {
            case TouchPhase::Began:
                FingerDown(touch, layout, onFingerDown);
                delivered = delivered || Find(touch.id) != nullptr;
                break;
            case TouchPhase::Moved:
                if (Capture* c = Find(touch.id); c && IsLive(c->owner)) {
                    c->widget->PointerMove({touch.id, touch.position});
                    delivered = true;
                }
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Read before FingerLifted, which erases the capture this looks for.
                delivered = delivered || Find(touch.id) != nullptr;
                FingerLifted(touch, layout);
                break;
        }
    }
    return delivered;
}

void PointerRouter::FingerDown(const Touch& touch, const UiLayout& layout,
                               const FingerDownListener& onFingerDown) {
    // The phase is Began here, so the old capture's widget gets PointerUp with releasedOver false.
    FingerLifted(touch, layout);  // a finger id reused before its lift reached us
    Behaviour* owner = WidgetFor(layout.HitTest(touch.position));
    if (onFingerDown) onFingerDown(owner);
    UiPointerTarget* widget = AsWidget(owner);
    // The listener has already heard this press. A refused finger gets no capture, so its moves
    // and its lift reach no widget.
    if (!widget || !widget->AcceptsPointer() || !CanvasGroup::StateAt(owner->object()).acceptsInput) return;
    captures_.push_back({touch.id, owner, widget});
    widget->PointerDown({touch.id, touch.position});
}

void PointerRouter::FingerLifted(const Touch& touch, const UiLayout& layout) {
    auto it = std::find_if(captures_.begin(), captures_.end(),
                           [&](const Capture& c) { return c.touchId == touch.id; });
    if (it == captures_.end()) return;
    // Copied and erased before PointerUp runs, so code called from there already finds this finger
    // gone from HeldFingerCount.
    const Capture capture = *it;
    captures_.erase(it);
    if (!IsLive(capture.owner)) return;
    const bool releasedOver =
        touch.phase == TouchPhase::Ended && WidgetFor(layout.HitTest(touch.position)) == capture.owner.Get();
    capture.widget->PointerUp({touch.id, touch.position}, releasedOver);
}

PointerRouter::Capture* PointerRouter::Find(int touchId) {
    for (Capture& c : captures_)
        if (c.touchId == touchId) return &c;
    return nullptr;
}

}  // namespace bw
