/*
 * Runs one linear tween per leg, and each finished leg starts the next with the direction negated:
 * from height 3 with an offset of 1 the legs end at 4, 3, 4.
 */
#include "game/effects/AutoMoveObject.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace bw::game {

void AutoMoveObject::Move(float direction) {
    const Vec3 to = transform().Position() + Vec3{0, moveOffset.y * direction, 0};
    Tweens::MoveTo(transform(), to, time).WithEase(Ease::Linear).OnDone([this, direction] {
        Move(-direction);
    });
}

}  // namespace bw::game
