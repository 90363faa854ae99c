#include "game/track/CarAutoSteeringAngle.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw::game {

void CarAutoSteeringAngle::OnFirstFrame() {
    playerController = object().Get<VehicleController>();
    playertransform = &transform();
    if (!playerController) {
        Log::Warning("CarAutoSteeringAngle on '" + object().name +
                     "': no VehicleController, the assist stays idle");
        return;
    }
    playerController->alwaysAccelerate = true;
    playerController->alwaysBrake = false;
}

void CarAutoSteeringAngle::OnFrame() {
    if (!playerController || !playertransform) return;
    if (!autoSteer && playerController->alwaysAccelerate) return;
    // Nothing to steer to until a trigger hands over a path (or once its way-point is gone).
    if (!pathWaypoints || currentPoint < 0 || currentPoint >= int(pathWaypoints->waypoints.size())) return;
    Transform* waypoint = pathWaypoints->waypoints[currentPoint].Get();
    if (!waypoint) return;

    Log::Info("fixed Update is being called");
    const Vec3 target = waypoint->Position();
    const Vec3 inCarSpace = playertransform->InverseTransformPoint(target);
    const float distance = inCarSpace.Length();
    newSteerAngle = distance > 0 ? inCarSpace.x / distance : 0;  // the sine of the bearing
    playerController->steerInput = newSteerAngle;

    // Passing is judged on the level plane, at the car's own height.
    const Vec3 level{target.x, transform().Position().y, target.z};
    const float levelDistance = transform().InverseTransformPoint(level).Length();
    std::ostringstream line;
    line << waypoint->object().name << ' ' << levelDistance;
    Log::Info(line.str());

    if (levelDistance < nextWaypointPassRadius) {
        ++currentPoint;
        const int lastIndex = int(pathWaypoints->waypoints.size()) - 1;
        if (currentPoint < lastIndex) {
            ++currentPoint;  // every second way-point is skipped
        } else {
            autoSteer = false;
            currentPoint = 0;
        }
    }
}

}  // namespace bw::game
