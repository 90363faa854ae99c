#pragma once
// What a Tween and a Sequence handle share: the settings of their clock, and playing/stopping.
// A handle is cheap to copy; every copy speaks of the same tween. An empty handle (default-made)
// ignores everything and reads as not playing.
#include <functional>
#include <memory>

#include "engine/tween/Motion.h"

namespace bw {

template <class Self>
class MotionHandle {
public:
    bool IsPlaying() const { return motion_ && motion_->IsPlaying(); }
    /// Ends it. With `jumpToEnd` it shows its end value and runs its completion callback first;
    /// without, it stays where it is and the completion callback does not run.
    void Stop(bool jumpToEnd = false) const {
        if (motion_) motion_->Stop(jumpToEnd);
    }

    /// Waits `seconds` before it starts; a value tween reads its start value when the wait ends.
    Self WithDelay(float seconds) const {
        return Edit([&](Motion& m) { m.SetDelaySeconds(seconds); });
    }
    /// Plays `count` times (-1: without end); a ping-pong loop plays backwards every second time.
    Self Looping(int count, LoopMode mode = LoopMode::Restart) const {
        return Edit([&](Motion& m) { m.SetLoops(count, mode); });
    }
    /// Runs after every step it moved, the last one included (a Stop jumping to the end is no step).
    Self OnStep(std::function<void()> callback) const {
        return Edit([&](Motion& m) { m.SetOnStep(std::move(callback)); });
    }
    /// Runs once, in the frame it reaches its end (or when stopped with a jump to the end).
    Self OnDone(std::function<void()> callback) const {
        return Edit([&](Motion& m) { m.SetOnDone(std::move(callback)); });
    }
    /// Runs each time one pass of a looping tween ends and the next begins (a ping-pong loop: at
    /// each turn), not at its very end.
    Self OnPassDone(std::function<void()> callback) const {
        return Edit([&](Motion& m) { m.SetOnPassDone(std::move(callback)); });
    }
    /// Moves on real seconds, so it keeps moving while the game is paused.
    Self UnscaledTime(bool unscaled = true) const {
        return Edit([&](Motion& m) { m.SetUnscaledTime(unscaled); });
    }

    explicit operator bool() const { return motion_ != nullptr; }
    const std::shared_ptr<Motion>& State() const { return motion_; }

protected:
    MotionHandle() = default;
    explicit MotionHandle(std::shared_ptr<Motion> motion) : motion_(std::move(motion)) {}

    template <class Change>
    Self Edit(Change change) const {
        if (motion_) change(*motion_);
        return static_cast<const Self&>(*this);
    }

    std::shared_ptr<Motion> motion_;
};

}  // namespace bw
