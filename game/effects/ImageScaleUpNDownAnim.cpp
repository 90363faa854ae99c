/*
 * The growth and the optional fade are separate endless tweens of equal length on the same clock,
 * so the image vanishes just as the scale reaches 1.2.
 */
#include "game/effects/ImageScaleUpNDownAnim.h"

#include "engine/tween/Tweens.h"

namespace bw::game {

void ImageScaleUpNDownAnim::OnFirstFrame() {
    Tweens::ScaleTo(transform(), 1.2f, animDuration)
        .Looping(-1, LoopMode::Restart)
        .UnscaledTime(unscaledTime);
    if (fadeImage)
        Tweens::FadeTo(*fadeImage, 0, animDuration).Looping(-1, LoopMode::Restart).UnscaledTime(unscaledTime);
}

}  // namespace bw::game
