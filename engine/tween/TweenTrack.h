#pragma once
#include "engine/core/math/Vec3.h"

namespace bw {

/// Blend of a start and an end that gives both back exactly at 0 and 1.
constexpr float Mix(float start, float end, float t) {
    return start * (1 - t) + end * t;
}
constexpr Vec3 Mix(Vec3 start, Vec3 end, float t) {
    return start * (1 - t) + end * t;
}

/// What one kind of value tween does to its target. Only called while the tween's owner lives,
/// so a track may keep plain references to it.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// When the tween's delay is over: reads the start value where the kind has none of its own.
    virtual void Capture() {}
    /// Shows eased progress `eased` (0 the start, 1 the end; back and elastic eases leave 0..1).
    virtual void Apply(float eased) = 0;
};

}  // namespace bw
