/*
 * Turns eased progress into a rotation or a shaken local position, measured from the captured
 * start.
 */
#include "engine/tween/TransformTracks.h"

#include <cmath>
#include <numbers>

namespace bw {

void ShortestRotationTrack::Apply(float eased) {
    (transform_.*set_)(eased >= 1 ? end_ : Slerp(start_, end_, eased));
}

void ShakeTrack::Apply(float eased) {
    // With vibrato 2, eased 0.125 is the first crest, scaled by 0.875.
    float wave = std::sin(2 * std::numbers::pi_v<float> * float(vibrato_) * eased);
    if (wave < 0) wave *= elasticity_;
    const float envelope = 1 - eased;  // exactly 0 at the end
    transform_.SetLocalPosition(start_ + strength_ * (envelope * wave));
}

}  // namespace bw
