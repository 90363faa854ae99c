/*
 * Rebuilds the position from startPos at every physics step instead of adding to the last one, so
 * the sway cannot accumulate; an axis of speed 0 gets no sway.
 */
#include "game/effects/LeftRightMove.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"

namespace bw::game {

void LeftRightMove::OnPhysicsStep() {
    const float t = float(clock().Time());
    const Vec3 sway{delta * std::sin(t * Xspeed), delta * std::sin(t * Yspeed), delta * std::sin(t * Zspeed)};
    transform().SetPosition(startPos + sway + transform().Right() * clock().DeltaTime());
}

}  // namespace bw::game
