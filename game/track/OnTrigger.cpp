/*
 * Runs the default reaction of a level volume: an entry tagged Player is dispatched on triggerType
 * to a boost, a sound, a notification or the steering assist. A subclass that overrides the entry
 * handler bypasses this switch, so its triggerType matters only where it reads the field itself.
 * The gameplay controller and the audio manager may each be absent; the steps that need them are
 * then skipped.
 */
#include "game/track/OnTrigger.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/audio/AudioManager.h"
#include "game/effects/FlashImage.h"
#include "game/gameplay/GameManager.h"
#include "game/track/CarAutoSteeringAngle.h"

namespace bw::game {

void OnTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag != "Player") return;
    GameManager* game = GameManager::instance.Get();
    AudioManager* sounds = AudioManager::Instance();
    switch (triggerType) {
        case TriggerType::Booster:
            Boost();
            break;
        case TriggerType::Checkpoint:
            if (sounds) sounds->PlaySound(SoundsID::CheckPoint);
            break;
        case TriggerType::FinishPoint:
            if (sounds) sounds->PlaySound(SoundsID::wintrigger);
            if (GameManager::OnLevelComplete.HasListeners()) GameManager::OnLevelComplete.Raise();
            break;
        case TriggerType::AutoSteerOff:
            // The assist stops steering; its component stays enabled and keeps the throttle down.
            if (game && game->autoSteering) {
                game->autoSteering->newSteerAngle = 0;
                game->autoSteering->autoSteer = false;
            }
            break;
        default:
            break;
    }
}

// Scales the whole velocity vector, so the direction is kept and a standing car stays still.
void OnTrigger::Boost() {
    GameManager* game = GameManager::instance.Get();
    RigidBody* body = game && game->carControl ? game->carControl->Body() : nullptr;
    if (!body) return;
    const Vec3 velocity = body->VelocityMetresPerSecond();
    const float speed = velocity.Length();
    std::ostringstream line;
    line << "velocity magniture  " << speed;
    Log::Info(line.str());
    if (game->flashImage) game->flashImage->Flash();
    // The speed before the boost picks the factor: 50 m/s becomes 100, 60 becomes 66.
    body->SetVelocityMetresPerSecond(velocity * (speed <= kBoosterDoublingUpToMetresPerSecond ? 2.0f : 1.1f));
}

}  // namespace bw::game
