#pragma once
// The steering assist of a player car. Once it starts, the car drives at full throttle by itself
// for the rest of the level; while autoSteer is set, the assist steers it along pathWaypoints,
// heading for every second way-point as each one is passed, and switches itself off at the end.
// An AutoSteerTrigger hands it a path and switches it on; an OnTrigger of type AutoSteerOff
// switches it off.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"

namespace bw::game {

class CarAutoSteeringAngle final : public Behaviour {
public:
    Handle<VehicleController> playerController;  // the car's own controller, taken when it starts
    Handle<Transform> playertransform;           // the car's transform, taken when it starts
    int currentPoint = 0;                        // index of the way-point being steered to
    Handle<AiWaypointPath> pathWaypoints;        // given by the trigger that switches the assist on
    float newSteerAngle = 0;                     // the last steering value sent to the car, -1..1
    bool autoSteer = true;                       // whether the assist steers
    float nextWaypointPassRadius = 5;            // metres at which a way-point counts as passed

    static void Describe(FieldTable<CarAutoSteeringAngle>& t) {
        t.Field("pathWaypoints", &CarAutoSteeringAngle::pathWaypoints);
        t.Field("autoSteer", &CarAutoSteeringAngle::autoSteer);
        t.Field("nextWaypointPassRadius", &CarAutoSteeringAngle::nextWaypointPassRadius);
    }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace bw::game
