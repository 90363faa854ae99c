/*
 * Folds a frame's pointer events into one touch per finger. BeginFrame must run before the frame's
 * first Apply: it drops finished fingers and resets the rest, and Apply then moves each finger
 * through its phases. A false from Apply means the event was not used and has to be offered again
 * in a later frame.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace bw {
namespace {

bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void TouchTracker::BeginFrame() {
    // Ended and canceled fingers stay listed through the frame they finished in, so the game can
    // see them once. Erasing keeps the order of the others.
    std::erase_if(fingers_, [](const Finger& f) { return Finished(f.touch.phase); });
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.frameStartPosition = f.touch.position;
    }
}

bool TouchTracker::Apply(const InputEvent& event) {
    const int id = event.pointerId;
    const int index = IndexOf(id);
    Finger* finger = index < 0 ? nullptr : &fingers_[std::size_t(index)];
    // A finger that began or finished this frame takes no more events, otherwise a quick tap would
    // overwrite Began with Ended before anyone read it.
    if (finger && (finger->touch.phase == TouchPhase::Began || Finished(finger->touch.phase))) return false;

    switch (event.kind) {
        case InputEventKind::PointerDown:
            if (finger) {
                Log::Warning("Input: finger " + std::to_string(id) + " went down twice; taken as a move");
                MoveTo(*finger, event.position, TouchPhase::Moved);
            } else {
                const Touch began{
                    .id = id, .position = event.position, .deltaPosition = {}, .phase = TouchPhase::Began};
                // Adding may reallocate the list, which invalidates pointers obtained from Find.
                fingers_.push_back({began, event.position});
            }
            break;
        case InputEventKind::PointerMove:
        case InputEventKind::PointerUp:
        case InputEventKind::PointerCancel:
            if (!finger) {
                Log::Warning("Input: event for finger " + std::to_string(id) + " that is not down; ignored");
            } else if (event.kind == InputEventKind::PointerMove) {
                MoveTo(*finger, event.position, TouchPhase::Moved);
            } else if (event.kind == InputEventKind::PointerUp) {
                MoveTo(*finger, event.position, TouchPhase::Ended);
            } else {
                // Position and movement so far are kept, since a cancel brings no position.
                finger->touch.phase = TouchPhase::Canceled;
            }
            break;
        default:
            break;
    }
    return true;
}

const Touch* TouchTracker::Find(int touchId) const {
    const int index = IndexOf(touchId);
    return index < 0 ? nullptr : &fingers_[std::size_t(index)].touch;
}

int TouchTracker::IndexOf(int touchId) const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.touch.id == touchId; });
    return it == fingers_.end() ? -1 : int(it - fingers_.begin());
}

void TouchTracker::MoveTo(Finger& finger, Vec2 position, TouchPhase phaseIfMoved) {
    finger.touch.position = position;
    // Measured from the frame's start, not from the previous event, so several moves add up: from
    // x 10 to 14 to 20 gives 10, not 6.
    finger.touch.deltaPosition = position - finger.frameStartPosition;
    // A finger back where it stood at frame start has not moved this frame.
    const bool moved = finger.touch.deltaPosition != Vec2{};
    finger.touch.phase =
        (phaseIfMoved == TouchPhase::Moved && !moved) ? TouchPhase::Stationary : phaseIfMoved;
}

}  // namespace bw
