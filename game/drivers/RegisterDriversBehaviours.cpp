/*
 * Enters the drivers folder's behaviour types in the component registry, one call per type and
 * nothing else; a behaviour added to the folder needs its include and its call here.
 */
#include "game/drivers/RegisterDriversBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/drivers/CarDoor.h"
#include "game/drivers/CharcterSelection.h"
#include "game/drivers/DriverPose.h"
#include "game/drivers/NavAgentRootMotion.h"
#include "game/drivers/SittingAreaTrigger.h"

namespace bw::game {

void RegisterDriversBehaviours() {
    ComponentRegistry::Register<CharcterSelection>();
    ComponentRegistry::Register<CarDoor>();
    ComponentRegistry::Register<DriverPose>();
    ComponentRegistry::Register<SittingAreaTrigger>();
    ComponentRegistry::Register<NavAgentRootMotion>();
}

}  // namespace bw::game
