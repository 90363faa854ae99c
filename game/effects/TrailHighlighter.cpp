/*
 * Each tween to a corner starts the next one when it ends, so the run feeds itself until it is
 * stopped or a corner is missing.
 */
#include "game/effects/TrailHighlighter.h"

#include "engine/tween/Tweens.h"

namespace bw::game {

void TrailHighlighter::MoveToCorner() {
    if (!trailObject1 || cornerPositions.empty()) return;
    if (currentCornerIndex < 0 || currentCornerIndex >= int(cornerPositions.size())) currentCornerIndex = 0;
    const Transform* corner = cornerPositions[currentCornerIndex].Get();
    if (!corner) return;
    Tweens::MoveTo(*trailObject1, corner->Position(), movespeed).WithEase(Ease::Linear).OnDone([this] {
        // The index moves on only after arrival; with four corners, 3 wraps to 0.
        currentCornerIndex =
            currentCornerIndex + 1 >= int(cornerPositions.size()) ? 0 : currentCornerIndex + 1;
        MoveToCorner();
    });
}

void TrailHighlighter::OnDeactivated() {
    if (trailObject1) Tweens::StopAllOf(*trailObject1);
}

}  // namespace bw::game
