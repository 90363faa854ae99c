#pragma once
// Turns finger events into per-frame touches with phases. Each finger changes phase at most once a
// frame: after it began, ended or was canceled, its further events wait for the next frame, so a
// tap that goes down and up between two frames is seen as Began, then Ended one frame later.
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace bw {

class TouchTracker {
public:
    /// Drops the touches that ended last frame; held ones start the frame Stationary.
    void BeginFrame();
    /// Applies a finger event; false when the finger already began or finished this frame and
    /// the event has to be delivered next frame.
    bool Apply(const InputEvent& event);

    int Count() const { return int(fingers_.size()); }
    const Touch& At(int index) const {
        return fingers_[std::size_t(index)].touch;
    }  // in the order they began
    const Touch* Find(int touchId) const;

private:
    struct Finger {
        Touch touch;
        Vec2 frameStartPosition;  // pixels; deltaPosition is measured from here
    };

    int IndexOf(int touchId) const;  // -1 when the finger is not down
    static void MoveTo(Finger& finger, Vec2 position, TouchPhase phaseIfMoved);

    std::vector<Finger> fingers_;  // at most one per id
};

}  // namespace bw
