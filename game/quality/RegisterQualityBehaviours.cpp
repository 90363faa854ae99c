/*
 * Adds FPSDebug and CustomizeQualitySettings to ComponentRegistry, in that order, each by its type
 * alone and without making an instance.
 */
#include "game/quality/RegisterQualityBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/quality/CustomizeQualitySettings.h"
#include "game/quality/FPSDebug.h"

namespace bw::game {

void RegisterQualityBehaviours() {
    ComponentRegistry::Register<FPSDebug>();
    ComponentRegistry::Register<CustomizeQualitySettings>();
}

}  // namespace bw::game
