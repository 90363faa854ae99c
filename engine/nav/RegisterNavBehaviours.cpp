/*
 * Hands the navigation behaviour types to the component registry; a new one needs its own line
 * here.
 */
#include "engine/nav/RegisterNavBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"

namespace bw {

void RegisterNavBehaviours() {
    ComponentRegistry::Register<NavWalkable>();
    ComponentRegistry::Register<NavObstacle>();
    ComponentRegistry::Register<NavAgent>();
}

}  // namespace bw
