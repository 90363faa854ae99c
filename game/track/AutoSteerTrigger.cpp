#include "game/track/AutoSteerTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"
#include "game/track/CarAutoSteeringAngle.h"

namespace bw::game {

void AutoSteerTrigger::OnTriggerEntered(const TriggerContact&) {
    // Several cars may enter in the same physics step; the first one hid the volume.
    if (triggerType != TriggerType::AutoSteerOn || !object().ActiveInHierarchy()) return;
    if (GameManager* game = GameManager::instance.Get()) {
        if (CarAutoSteeringAngle* assist = game->autoSteering.Get()) {
            assist->pathWaypoints = waypoints;
            assist->currentPoint = 0;
            assist->autoSteer = true;
        }
        if (game->carControl)
            if (auto* carAssist = game->carControl->object().Get<CarAutoSteeringAngle>())
                carAssist->SetEnabled(true);
    }
    object().SetActive(false);
}

}  // namespace bw::game
