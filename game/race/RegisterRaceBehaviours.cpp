/*
 * Adds the three race behaviours to ComponentRegistry; a new race behaviour needs its own line
 * here and its header among the includes.
 */
#include "game/race/RegisterRaceBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/CompetitiveDrivingCheck.h"
#include "game/race/MPLevel.h"
#include "game/race/MultiplayerModeManager.h"

namespace bw::game {

void RegisterRaceBehaviours() {
    ComponentRegistry::Register<MPLevel>();
    ComponentRegistry::Register<MultiplayerModeManager>();
    ComponentRegistry::Register<CompetitiveDrivingCheck>();
}

}  // namespace bw::game
