#pragma once
// One raw event from an input backend, in the order the device produced it.
#include <string>
#include <utility>

#include "engine/core/math/Vec2.h"
#include "engine/input/Key.h"

namespace bw {

enum class InputEventKind {
    PointerDown,    // a finger (or the mouse button, as finger 0) went down
    PointerMove,    // a finger that is down moved
    PointerUp,      // a finger lifted
    PointerCancel,  // the system took a finger away; its last position stands
    PointerHover,   // the mouse moved with no button down: moves the pointer, makes no touch
    KeyDown,
    KeyUp,
    Text,  // text typed, already composed by the backend
};

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerHover;
    int pointerId = 0;       // pointer kinds: the finger id
    Vec2 position;           // pointer kinds: pixels, bottom-left origin (see Touch)
    Key key = Key::Unknown;  // key kinds
    std::string text;        // Text: UTF-8

    /// Builders for backends and scripts; Pointer also makes hover events.
    static InputEvent Pointer(InputEventKind kind, int pointerId, Vec2 position) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = pointerId;
        e.position = position;
        return e;
    }
    static InputEvent OfKey(InputEventKind kind, Key key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent Typed(std::string utf8) {
        InputEvent e;
        e.kind = InputEventKind::Text;
        e.text = std::move(utf8);
        return e;
    }

    /// A finger event (hover is not: it belongs to no finger).
    bool IsPointer() const {
        return kind == InputEventKind::PointerDown || kind == InputEventKind::PointerMove ||
               kind == InputEventKind::PointerUp || kind == InputEventKind::PointerCancel;
    }
    bool IsKey() const { return kind == InputEventKind::KeyDown || kind == InputEventKind::KeyUp; }
    /// Same finger or same key: such events must reach the game in order.
    bool SameChannelAs(const InputEvent& other) const {
        return (IsPointer() && other.IsPointer() && pointerId == other.pointerId) ||
               (IsKey() && other.IsKey() && key == other.key);
    }
};

}  // namespace bw
