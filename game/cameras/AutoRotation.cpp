/*
 * Scales the turn by frame time, so its speed doesn't depend on frame rate.
 */
#include "game/cameras/AutoRotation.h"

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"

namespace bw::game {

void AutoRotation::OnFrame() {
    transform().Rotate(rotateDegreesPerSecond * clock().DeltaTime());
}

}  // namespace bw::game
