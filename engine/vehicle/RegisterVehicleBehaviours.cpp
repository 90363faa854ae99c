/*
 * Registers the five vehicle behaviours by type with the component registry, so that documents can
 * name them; a new behaviour needs its own line here to be usable in the same way.
 */
#include "engine/vehicle/RegisterVehicleBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleController.h"

namespace bw {

void RegisterVehicleBehaviours() {
    ComponentRegistry::Register<VehicleController>();
    ComponentRegistry::Register<DrivingButtons>();
    ComponentRegistry::Register<CarCamera>();
    ComponentRegistry::Register<AiWaypointPath>();
    ComponentRegistry::Register<AiDriver>();
}

}  // namespace bw
