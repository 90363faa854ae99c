/*
 * Slides the glint by a looping 0 to 1 tween that blends two offsets, both read once at the first
 * frame; moving either rect's layout later does not change the path.
 */
#include "game/effects/SpriteGlowAnimations.h"

#include "engine/tween/Tweens.h"

namespace bw::game {

void SpriteGlowAnimations::OnFirstFrame() {
    if (!spriteImage || !endPos) return;
    const Vec2 from = spriteImage->offset, to = endPos->offset;
    Handle<UiRect> glint = spriteImage;
    Tweens::Float(
        0, 1, animTime,
        [glint, from, to](float t) {
            // The rect is looked up again at each step, so nothing is written once it is gone.
            // From x 0 to 200, t 0.25 gives 50.
            if (UiRect* rect = glint.Get()) rect->offset = from + (to - from) * t;
        },
        *this)
        .WithDelay(startDelay)
        .Looping(-1, LoopMode::Restart);
}

}  // namespace bw::game
