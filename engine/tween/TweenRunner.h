#pragma once
// The scheduler of tweens: an engine system that moves every playing tween and sequence once per
// frame in Animate (with timed calls and step routines, after the behaviours' OnFrame).
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/Motion.h"

namespace bw {

class Behaviour;
class Engine;
class SceneObject;

class TweenRunner final : public EngineSystem {
public:
    explicit TweenRunner(const Clock& clock) : clock_(clock) {}

    /// The runner of `engine`, added to it on first use, so game code needs no set-up.
    static TweenRunner& Of(Engine& engine);

    /// Plays `motion` on its own from the next Animate that follows this frame.
    void Play(std::shared_ptr<Motion> motion);
    /// Stops every tween and sequence of the object (or of its behaviours) / of the behaviour.
    /// Each returns how many it stopped.
    int StopAllOf(const SceneObject& object, bool jumpToEnd);
    int StopAllOf(const Behaviour& behaviour, bool jumpToEnd);
    /// Tweens and sequences playing on their own (those inside a sequence count with it).
    size_t PlayingCount() const;

    void Animate(const Clock& clock) override;

private:
    template <class Target>
    int StopAll(const Target& target, bool jumpToEnd);

    const Clock& clock_;
    // Walked by index up to the count at the start of a walk: callbacks may add to it meanwhile.
    // Ended motions leave it after each Animate.
    std::vector<std::shared_ptr<Motion>> motions_;
};

}  // namespace bw
