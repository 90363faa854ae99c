/*
 * Turns pad buttons and axis values into key events, sent only when a key's combined state
 * changes. Button passes its state straight on, while Axis splits a stick into two directions and
 * runs each through the thresholds of AxisDirection. Both end in Set, the one place that changes
 * held_ and holders_, which must stay in step. Remove releases a pad's controls through Set as
 * well.
 */
#include "engine/window/GamepadKeys.h"

namespace bw {
namespace {

// Must stay above the highest PadButton value. Each axis takes two ids: LeftX has 100 and 101,
// LeftY 102 and 103, and the triggers use only the first of theirs, 104 and 106.
constexpr int kAxisControls = 100;  // axis directions are numbered after the buttons

}  // namespace

Key GamepadKeys::KeyFor(PadButton button) {
    switch (button) {
        case PadButton::South:
            return Key::Enter;
        case PadButton::West:
        case PadButton::RightShoulder:
            return Key::Space;
        case PadButton::East:
        case PadButton::Back:
        case PadButton::Start:
            return Key::Escape;
        case PadButton::Up:
            return Key::UpArrow;
        case PadButton::Down:
            return Key::DownArrow;
        case PadButton::Left:
            return Key::LeftArrow;
        case PadButton::Right:
            return Key::RightArrow;
        case PadButton::North:
        case PadButton::LeftShoulder:
            break;
    }
    return Key::Unknown;
}

void GamepadKeys::Button(int pad, PadButton button, bool down, std::vector<InputEvent>& events) {
    const Key key = KeyFor(button);
    if (key != Key::Unknown) Set(pad, ControlId(button), key, down, events);
}

void GamepadKeys::Axis(int pad, PadAxis axis, float value, std::vector<InputEvent>& events) {
    const ControlId base = kAxisControls + int(axis) * 2;
    // A stick thrown across lets go of the far side before it presses the near one.
    auto stick = [&](Key negative, Key positive) {
        if (value >= 0) {
            // The negated value is at or below zero here, so this side can only let go; at exactly
            // 0 both sides do.
            AxisDirection(pad, base, negative, -value, events);
            AxisDirection(pad, base + 1, positive, value, events);
        } else {
            AxisDirection(pad, base + 1, positive, value, events);
            AxisDirection(pad, base, negative, -value, events);
        }
    };
    switch (axis) {
        case PadAxis::LeftX:
            stick(Key::LeftArrow, Key::RightArrow);
            break;
        case PadAxis::LeftY:
            stick(Key::UpArrow, Key::DownArrow);
            break;
        case PadAxis::LeftTrigger:
            AxisDirection(pad, base, Key::DownArrow, value, events);
            break;
        case PadAxis::RightTrigger:
            AxisDirection(pad, base, Key::UpArrow, value, events);
            break;
    }
}

void GamepadKeys::AxisDirection(int pad, ControlId control, Key key, float amount,
                                std::vector<InputEvent>& events) {
    const bool wasDown = held_.count({pad, control}) > 0;
    // From rest, 0.4 does not press; after a press at 0.6, 0.4 still holds and 0.34 lets go.
    const bool down = wasDown ? amount >= kReleaseBelow : amount >= kPressAt;
    Set(pad, control, key, down, events);
}

void GamepadKeys::Remove(int pad, std::vector<InputEvent>& events) {
    // Collected first because Set erases from held_, which would invalidate the iterator of a loop
    // over it.
    std::vector<std::pair<ControlId, Key>> released;
    for (const auto& [control, key] : held_)
        if (control.first == pad) released.push_back({control.second, key});
    for (const auto& [control, key] : released) Set(pad, control, key, false, events);
}

void GamepadKeys::Set(int pad, ControlId control, Key key, bool down, std::vector<InputEvent>& events) {
    const auto id = std::make_pair(pad, control);
    // A repeated state stops here, so one control is never counted twice in holders_.
    if ((held_.count(id) > 0) == down) return;
    if (down) {
        held_[id] = key;
        // With d-pad up and the right trigger both held, UpArrow counts 2: one KeyDown was sent,
        // and KeyUp waits for the second release.
        if (holders_[key]++ == 0) events.push_back(InputEvent::OfKey(InputEventKind::KeyDown, key));
    } else {
        held_.erase(id);
        if (--holders_[key] == 0) events.push_back(InputEvent::OfKey(InputEventKind::KeyUp, key));
    }
}

}  // namespace bw
