/*
 * Scrolls the texture of the first listed material by adding to an offset on each physics step;
 * further entries are left alone.
 */
#include "game/cutscenes/MovingAero.h"

#include "engine/core/Clock.h"
#include "engine/render/Material.h"

namespace bw::game {

void MovingAero::Describe(FieldTable<MovingAero>& t) {
    t.Field("speedX", &MovingAero::speedX);
    t.Field("speedY", &MovingAero::speedY);
    t.Field("Material", &MovingAero::Material);
}

void MovingAero::OnFirstFrame() {
    // Halved once, so a speedX of 1 moves the texture by 0.5 per second, one full width in 2 s.
    speedX /= 2;
    speedY /= 2;
}

void MovingAero::OnPhysicsStep() {
    if (Material.empty() || !Material[0]) return;
    const float seconds = clock().DeltaTime();
    curX += seconds * speedX;
    curY += seconds * speedY;
    Material[0]->textureOffset = {curX, curY};
}

}  // namespace bw::game
