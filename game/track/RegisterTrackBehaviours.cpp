#include "game/track/RegisterTrackBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/track/NOSCylinder.h"
#include "game/track/SpeedParticles.h"

namespace bw::game {

void RegisterTrackBehaviours() {
    ComponentRegistry::Register<NOSCylinder>();
    ComponentRegistry::Register<SpeedParticles>();
}

}  // namespace bw::game
