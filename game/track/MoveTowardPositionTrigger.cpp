/*
 * Launches the current car once through VelocityDirectionTrigger, then switches on the finish
 * camera if one is set.
 */
#include "game/track/MoveTowardPositionTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/track/VelocityDirectionTrigger.h"

namespace bw::game {

void MoveTowardPositionTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (oncetriggerd || contact.other.tag != "Player") return;
    if (!movePoint) {
        Log::Warning("MoveTowardPositionTrigger on '" + object().name +
                     "': no movePoint, nothing to launch towards");
        return;
    }
    // Set after the movePoint check, so an entry without a target does not use up the launch.
    oncetriggerd = true;
    VelocityDirectionTrigger::LaunchCurrentCarTowards(movePoint->Position(), magnitude);
    if (finishCamera) finishCamera->SetActive(true);
}

}  // namespace bw::game
