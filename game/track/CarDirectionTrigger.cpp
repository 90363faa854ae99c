/*
 * Turns the stay events of a track volume into a wrong-way check paced by game time. A contact
 * first caches the current car from the gameplay controller; later ones compare headings.
 */
#include "game/track/CarDirectionTrigger.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CarDirectionTrigger::OnFirstFrame() {
    mytransform = &transform();
    updateCycle = clock().Time();
}

void CarDirectionTrigger::OnTriggerStaying(const TriggerContact& contact) {
    if (contact.other.tag != "Player") {
        Log::Info(contact.other.tag + " is triggered with direction trigger");
        return;
    }
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    // A cached car that has been disabled is replaced too; this contact only fetches.
    if (!playerController || !playerController->IsEnabled()) {
        playerController = game->carControl;
        return;
    }
    const double now = clock().Time();
    if (now <= updateCycle) return;
    updateCycle = now + updateInterval;
    // Negative means more than 90 degrees apart; exactly sideways gives 0 and counts as along.
    const bool against = Dot(mytransform->Forward(), playerController->transform().Forward()) < 0;
    game->PlayWrongDirectoinAnimation(against);
}

}  // namespace bw::game
