/*
 * Keeps the finishing order at the line: computer cars raise a running place until the player's
 * first entry, which hands that place to the gameplay controller and ends the level.
 */
#include "game/track/FinishPointTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void FinishPointTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (triggerType != TriggerType::FinishPoint) return;
    if (contact.other.tag == "Player") {
        isPlayerReachedEndpoint = true;
        // Only the first call of a level finishes it; the controller ignores the rest.
        if (GameManager* game = GameManager::instance.Get()) {
            // Zero means no place yet; one already set is kept. Two computer cars ahead give 3.
            if (game->racePlace == 0) game->racePlace = playerPositionn;
            game->FinishLevel();
        }
        if (OnFinishedPointReached.HasListeners()) OnFinishedPointReached.Raise();
        Log::Info(std::to_string(playerPositionn) + " player position");
    } else if (contact.other.tag == "AI Player" && !isPlayerReachedEndpoint) {
        ++playerPositionn;
    }
}

}  // namespace bw::game
