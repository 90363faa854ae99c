#include "game/gameplay/ParkingHandler.h"

#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void ParkingHandler::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag != "hurdels") return;
    Log::Info("collided with hurdels");
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(SoundsID::crash);
    CallLater("FailOnCollide",
              kFailDelaySeconds);  // every touch schedules its own; the later ones find the level over
}

void ParkingHandler::FailOnCollide() {
    if (GameManager* game = GameManager::instance.Get())
        game->CameraDrowningEffect(true, LevelFailCause::HitObstacle);
}

}  // namespace bw::game
