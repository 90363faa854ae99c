/*
 * Starts one endless tween sequence at the first frame and leaves the tween system to run it.
 */
#include "game/effects/VideoIconAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace bw::game {

void VideoIconAnimation::OnFirstFrame() {
    // The starting angles are the centre of every swing: a z of 0 and a turn of 10 give 10, 0,
    // -10, 0.
    const Vec3 at = transform().Euler();
    const float turn = float(rotationAmount);
    Tweens::NewSequence()
        .Append(Tweens::RotateTo(transform(), {at.x, at.y, at.z + turn}, animSpeed))
        .Append(Tweens::RotateTo(transform(), at, animSpeed))
        .Append(Tweens::RotateTo(transform(), {at.x, at.y, at.z - turn}, animSpeed))
        .Append(Tweens::RotateTo(transform(), at, animSpeed))
        .Looping(-1, LoopMode::Restart);
}

}  // namespace bw::game
