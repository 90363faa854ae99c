#pragma once
// Turns game controller buttons and sticks into the keys the game already reads, so menus and
// driving work from a pad without code of their own:
//
//   d-pad, left stick past half-way   arrows
//   right trigger / left trigger      UpArrow (throttle) / DownArrow (brake)
//   A (bottom face button)            Enter
//   X (left face button), right bumper Space
//   B (right face button), Back, Start Escape
//
// Several controls may hold one key: it goes up when the last of them lets go. Sticks and triggers
// press at kPressAt and let go below kReleaseBelow, so a resting thumb does not chatter.
#include <map>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace bw {

enum class PadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right
};
enum class PadAxis { LeftX, LeftY, LeftTrigger, RightTrigger };

class GamepadKeys {
public:
    static constexpr float kPressAt = 0.5f;
    static constexpr float kReleaseBelow = 0.35f;

    /// The key a button stands for; Key::Unknown when it has none.
    static Key KeyFor(PadButton button);

    void Button(int pad, PadButton button, bool down, std::vector<InputEvent>& events);
    /// Sticks -1..1 (negative: left or up), triggers 0..1.
    void Axis(int pad, PadAxis axis, float value, std::vector<InputEvent>& events);
    /// Lets go of everything the pad held (it was unplugged).
    void Remove(int pad, std::vector<InputEvent>& events);

private:
    // A control is a button, or one direction of an axis; the ids do not overlap.
    using ControlId = int;
    void Set(int pad, ControlId control, Key key, bool down, std::vector<InputEvent>& events);
    void AxisDirection(int pad, ControlId control, Key key, float amount, std::vector<InputEvent>& events);

    std::map<std::pair<int, ControlId>, Key> held_;  // controls down now and the key each holds
    std::map<Key, int> holders_;                     // how many controls hold each key
};

}  // namespace bw
