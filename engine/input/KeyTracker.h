#pragma once
// Turns key events into per-frame key states. A key changes state at most once a frame: pressed
// and released between two frames, it reads as down this frame and up the next.
#include <bitset>

#include "engine/input/InputEvent.h"

namespace bw {

class KeyTracker {
public:
    /// Forgets which keys went down or up last frame; held keys stay held.
    void BeginFrame();
    /// Applies a key event; false when the key already changed this frame and the event has to be
    /// delivered next frame. Repeats of a held key and releases of a key not held are ignored.
    bool Apply(const InputEvent& event);

    bool WentDown(Key key) const { return IsValidKey(key) && wentDown_[Bit(key)]; }
    bool Held(Key key) const { return IsValidKey(key) && held_[Bit(key)]; }
    bool WentUp(Key key) const { return IsValidKey(key) && wentUp_[Bit(key)]; }

private:
    static std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

    std::bitset<kKeyCount> held_, wentDown_, wentUp_;
};

}  // namespace bw
