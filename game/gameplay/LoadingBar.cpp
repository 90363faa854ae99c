/*
 * Fills a bar by time alone: each frame adds to the elapsed seconds, and their share of the full
 * wait sets the right anchor of the fill.
 */
#include "game/gameplay/LoadingBar.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace bw::game {

void LoadingBar::OnActivated() {
    elapsedSeconds_ = 0;
    Show(0);
}

void LoadingBar::OnFrame() {
    elapsedSeconds_ += clock().DeltaTime();
    // A wait of zero or less shows a full bar and avoids dividing by zero; 1 of 4 seconds gives
    // 0.25.
    Show(seconds > 0 ? elapsedSeconds_ / seconds : 1);
}

void LoadingBar::Show(float share) {
    if (!fill) return;
    fill->anchorBottomLeft = {0, 0};
    fill->anchorTopRight = {std::clamp(share, 0.0f, 1.0f), 1};
}

}  // namespace bw::game
