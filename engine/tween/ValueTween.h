/*
 * Joins an owner, a duration and a track into one motion. Begin lets the track read its start
 * value, then ShowAt turns seconds into a fraction of the duration, eases it and passes it to the
 * track. A duration of 0 shows the end at once.
 */
#pragma once
// A tween of one value: a track (what it moves) eased over a duration.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenOwner.h"
#include "engine/tween/TweenTrack.h"

namespace bw {

class ValueTween final : public Motion {
public:
    ValueTween(TweenOwner owner, float durationSeconds, std::unique_ptr<TweenTrack> track)
        : owner_(std::move(owner)), durationSeconds_(durationSeconds), track_(std::move(track)) {}

    Ease ease = kDefaultEase;

    bool TargetsAlive() const override { return owner_.Alive(); }
    bool BelongsTo(const SceneObject& object) const override { return owner_.Is(object); }
    bool BelongsTo(const Behaviour& behaviour) const override { return owner_.Is(behaviour); }

protected:
    double PassSeconds() const override { return durationSeconds_; }
    void Begin() override;
    void ShowAt(double seconds) override;

private:
    // Both Begin and ShowAt ask this first, since the track may hold plain references that die
    // with the owner.
    TweenOwner owner_;
    float durationSeconds_;
    std::unique_ptr<TweenTrack> track_;
};

}  // namespace bw
