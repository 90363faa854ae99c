/*
 * Overwrites the down-force of the gameplay controller's current car when something tagged Player
 * enters; the old value is not stored.
 */
#include "game/track/DownForceTrigger.h"

#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void DownForceTrigger::OnTriggerEntered(const TriggerContact& contact) {
    GameManager* game = GameManager::instance.Get();
    if (contact.other.tag != "Player" || !game || !game->carControl) return;
    game->carControl->downForce = downForce;
}

}  // namespace bw::game
