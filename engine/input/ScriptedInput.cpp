/*
 * Queues events as code calls the methods, in call order, and hands the whole batch over at the
 * next poll. Nothing is checked here, so a release without a press goes through as it is.
 */
#include "engine/input/ScriptedInput.h"

#include <iterator>

namespace bw {

using Kind = InputEventKind;

void ScriptedInput::PressKey(Key key) {
    queued_.push_back(InputEvent::OfKey(Kind::KeyDown, key));
}
void ScriptedInput::ReleaseKey(Key key) {
    queued_.push_back(InputEvent::OfKey(Kind::KeyUp, key));
}
void ScriptedInput::TypeText(std::string_view utf8) {
    queued_.push_back(InputEvent::Typed(std::string(utf8)));
}

void ScriptedInput::TouchDown(int touchId, Vec2 position) {
    queued_.push_back(InputEvent::Pointer(Kind::PointerDown, touchId, position));
}

void ScriptedInput::TouchMove(int touchId, Vec2 position) {
    queued_.push_back(InputEvent::Pointer(Kind::PointerMove, touchId, position));
}

void ScriptedInput::TouchUp(int touchId, Vec2 position) {
    queued_.push_back(InputEvent::Pointer(Kind::PointerUp, touchId, position));
}

void ScriptedInput::TouchCancel(int touchId) {
    // The position is left at zero and must not be read as a real place.
    queued_.push_back(InputEvent::Pointer(Kind::PointerCancel, touchId, {}));
}

void ScriptedInput::HoverPointer(Vec2 position) {
    queued_.push_back(InputEvent::Pointer(Kind::PointerHover, 0, position));
}

void ScriptedInput::PollEvents(std::vector<InputEvent>& events) {
    // Appends, because the caller's list may already hold events.
    events.insert(events.end(), std::make_move_iterator(queued_.begin()),
                  std::make_move_iterator(queued_.end()));
    // The queued events were moved from; leaving them would deliver emptied ones again next poll.
    queued_.clear();
}

}  // namespace bw
