/*
 * Swaps a nitro pickup's bottles for its burst by toggling two optional objects.
 */
#include "game/track/NOSCylinder.h"

#include "engine/core/SceneObject.h"

namespace bw::game {

void NOSCylinder::PlayerNOSHitPartiles() {
    if (nosParticles) nosParticles->SetActive(true);
    if (nosBottles) nosBottles->SetActive(false);
}

}  // namespace bw::game
