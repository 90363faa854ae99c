/*
 * Makes the driving screen's two behaviours known to the component registry, one call per type.
 */
#include "game/hud/RegisterHudBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/hud/KeysHint.h"
#include "game/hud/Speedometer.h"

namespace bw::game {

void RegisterHudBehaviours() {
    ComponentRegistry::Register<KeysHint>();
    ComponentRegistry::Register<Speedometer>();
}

}  // namespace bw::game
