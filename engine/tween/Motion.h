#pragma once
// The clock of one tween or sequence: delay, loops, per-step and completion callbacks, stopping.
// It maps seconds on its own clock to a position within one pass, which the kind shows (a value
// tween sets its value, a sequence positions its items). The runner advances standalone motions
// frame by frame; a sequence seeks the motions inside it.
#include <functional>
#include <memory>

#include "engine/tween/LoopMode.h"

namespace bw {

class Behaviour;
class SceneObject;

class Motion : public std::enable_shared_from_this<Motion> {
public:
    /// Frame steps are floats summed in a double: ends and times within this count as reached,
    /// so a 1 s tween takes exactly 50 frames of 0.02 s although their float sum falls a hair short.
    static constexpr double kToleranceSeconds = 1e-5;

    struct Settings {
        float delaySeconds = 0;  // before the first loop; a value tween reads its start when it ends
        int loopCount = 1;       // -1: endless
        LoopMode loopMode = LoopMode::Restart;
        bool unscaledTime = false;         // real seconds: keeps moving while the game is paused
        std::function<void()> onStep;      // after every step that moved it (not after a jump to the end)
        std::function<void()> onDone;      // once, at the frame it reaches its end
        std::function<void()> onPassDone;  // each time a pass ends and another begins
    };

    virtual ~Motion() = default;

    /// Neither finished nor stopped; inside a sequence, while the sequence plays.
    bool IsPlaying() const;
    bool HasBegun() const { return begun_; }
    bool InSequence() const { return inSequence_; }
    /// It is `outer`, or an item (at any depth) of the sequence `outer`.
    bool IsWithin(const Motion& outer) const;

    const Settings& settings() const { return settings_; }
    /// Bad values are logged and replaced: a negative delay by 0, a count of 0 or below -1 by 1.
    void SetDelaySeconds(float seconds);
    void SetLoops(int count, LoopMode mode);
    void SetUnscaledTime(bool unscaled) { settings_.unscaledTime = unscaled; }
    void SetOnStep(std::function<void()> callback) { settings_.onStep = std::move(callback); }
    void SetOnDone(std::function<void()> callback) { settings_.onDone = std::move(callback); }
    void SetOnPassDone(std::function<void()> callback) { settings_.onPassDone = std::move(callback); }
    /// Seconds from its start to its end, delay and every loop included; infinite when endless.
    double SpanSeconds() const;

    /// Moves its own clock on by `seconds` (the runner's step).
    void Advance(double seconds) { SeekTo(playheadSeconds_ + seconds, false); }
    /// Shows it at `seconds` on its own clock, forwards or backwards (a sequence's step).
    void Seek(double seconds) { SeekTo(seconds, false); }
    /// Ends it now; jumping to the end shows the end of its last loop (of the current one when
    /// endless) and runs the completion callback, otherwise it stays where it is.
    void Stop(bool jumpToEnd);
    /// Ends it without a word: its target is gone.
    void Drop() { stopped_ = true; }

    /// Every object or behaviour it animates is still alive.
    virtual bool TargetsAlive() const = 0;
    /// It animates or is owned by the object (or one of its behaviours) / the behaviour.
    virtual bool BelongsTo(const SceneObject& object) const = 0;
    virtual bool BelongsTo(const Behaviour& behaviour) const = 0;

    long createdFrame = 0;  // frame count at creation: it first moves in a later frame

protected:
    /// Seconds of one pass (one loop).
    virtual double PassSeconds() const = 0;
    /// Once, when its delay is over and before it is first shown (value tweens read their start here).
    virtual void Begin() {}
    /// Shows the pass at `seconds` (0..PassSeconds()).
    virtual void ShowAt(double seconds) = 0;
    /// A restarting loop jumps back from the end of the pass to its start.
    virtual void Rewind() {}
    bool Ended() const { return done_ || stopped_; }

private:
    friend class SequenceTimeline;
    /// Made an item of a sequence, which drives it from now on.
    void AdoptInto(const std::shared_ptr<Motion>& sequence);
    void SeekTo(double seconds, bool toEnd);
    void ShowLoopAt(int loop, double seconds);

    Settings settings_;
    double playheadSeconds_ = 0;  // on its own clock, delay included
    int loop_ = 0;                // the loop shown last
    bool begun_ = false;
    bool done_ = false;  // showing its end; inside a sequence it plays again when the sequence rewinds
    bool stopped_ = false;
    bool inSequence_ = false;
    std::weak_ptr<Motion> sequence_;
};

}  // namespace bw
