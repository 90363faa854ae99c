/*
 * One endless ping-pong tween carries the hand; the marks are read once at the first frame, and if
 * any handle is unset nothing moves.
 */
#include "game/effects/HandPointerUIAnim.h"

#include "engine/tween/Tweens.h"

namespace bw::game {

void HandPointerUIAnim::OnFirstFrame() {
    if (!startTransform || !endTransform || !handTransform) return;
    handTransform->SetPosition(startTransform->Position());
    Tweens::MoveTo(*handTransform, endTransform->Position(), animTimer)
        .Looping(-1, LoopMode::PingPong)
        .UnscaledTime();
}

}  // namespace bw::game
