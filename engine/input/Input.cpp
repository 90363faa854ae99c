#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace bw {

void Input::BeginFrame() {
    touches_.BeginFrame();
    keys_.BeginFrame();
    typedText_.clear();

    frameEvents_.clear();
    frameEvents_.swap(waiting_);
    source_.PollEvents(frameEvents_);
    for (const InputEvent& event : frameEvents_) {
        if (MustWait(event) || !Deliver(event)) waiting_.push_back(event);
    }
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(TouchCount()) +
                   " touches this frame");
        return {};
    }
    return touches_.At(index);
}

bool Input::Deliver(const InputEvent& event) {
    if (event.IsKey()) return keys_.Apply(event);
    if (event.kind == InputEventKind::Text) {
        typedText_ += event.text;
        return true;
    }
    if (event.IsPointer() && !touches_.Apply(event)) return false;
    // A cancel carries no position of its own.
    if (event.kind != InputEventKind::PointerCancel) pointerPosition_ = event.position;
    return true;
}

bool Input::MustWait(const InputEvent& event) const {
    // Once one event of a finger or key waits, the ones after it wait too, so order is kept.
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const InputEvent& w) { return w.SameChannelAs(event); });
}

}  // namespace bw
