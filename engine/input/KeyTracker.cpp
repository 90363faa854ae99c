#include "engine/input/KeyTracker.h"

#include <string>

#include "engine/core/Log.h"

namespace bw {

void KeyTracker::BeginFrame() {
    wentDown_.reset();
    wentUp_.reset();
}

bool KeyTracker::Apply(const InputEvent& event) {
    if (event.key == Key::Unknown) return true;  // a key we have no name for
    if (!IsValidKey(event.key)) {
        Log::Warning("Input: event for unknown key " + std::to_string(int(event.key)) + "; ignored");
        return true;
    }
    const std::size_t bit = Bit(event.key);
    const bool down = event.kind == InputEventKind::KeyDown;
    if (held_[bit] == down) return true;  // a repeat, or a release whose press we never saw
    if (wentDown_[bit] || wentUp_[bit]) return false;
    held_[bit] = down;
    (down ? wentDown_ : wentUp_)[bit] = true;
    return true;
}

}  // namespace bw
