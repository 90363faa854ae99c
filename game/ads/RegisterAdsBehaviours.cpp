/*
 * Puts AdsController into the engine's component registry, the one type registered here.
 */
#include "game/ads/RegisterAdsBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ads/AdsController.h"

namespace bw::game {

void RegisterAdsBehaviours() {
    ComponentRegistry::Register<AdsController>();
}

}  // namespace bw::game
