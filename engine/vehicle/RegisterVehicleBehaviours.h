#pragma once

namespace bw {

/// Lets scene and template documents name VehicleController, DrivingButtons, CarCamera,
/// AiWaypointPath and AiDriver. Safe to call more than once.
void RegisterVehicleBehaviours();

}  // namespace bw
