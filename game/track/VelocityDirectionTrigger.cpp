/*
 * Turns the player's first entry into a velocity from the car towards movePoint. The entry handler
 * filters and latches; the static launcher then acts on the gameplay controller's current car, not
 * on the body in the contact.
 */
#include "game/track/VelocityDirectionTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void VelocityDirectionTrigger::LaunchCurrentCarTowards(Vec3 target, float metresPerSecond) {
    GameManager* game = GameManager::instance.Get();
    RigidBody* body = game && game->carControl ? game->carControl->Body() : nullptr;
    if (!body) return;
    const Vec3 offset = target - body->object().transform().Position();
    const float distance = offset.Length();
    // Avoids dividing by nearly zero; an offset of (0, 3, 4) has length 5 and gives (0, 0.6, 0.8).
    const Vec3 direction = distance < kSamePointMetres ? Vec3::Zero() : offset / distance;
    body->SetVelocityMetresPerSecond(direction * metresPerSecond);
}

void VelocityDirectionTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (oncetriggerd || contact.other.tag != "Player") return;
    if (!movePoint) {
        Log::Warning("VelocityDirectionTrigger on '" + object().name +
                     "': no movePoint, nothing to launch towards");
        return;
    }
    // Latched only once movePoint is known to exist, so an entry without one does not use up the
    // launch.
    oncetriggerd = true;
    LaunchCurrentCarTowards(movePoint->Position(), magnitude);
}

}  // namespace bw::game
