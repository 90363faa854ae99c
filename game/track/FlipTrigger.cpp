/*
 * Answers an entry with a stunt roll and a launch that do not depend on each other, so a ramp can
 * do either, both or neither. The launch is delegated to VelocityDirectionTrigger.
 */
#include "game/track/FlipTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"
#include "game/track/CarFlip.h"
#include "game/track/VelocityDirectionTrigger.h"

namespace bw::game {

void FlipTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag != "Player") return;
    if (fliptype != FlipType::None) FlipCurrentCar();
    if (movePoint)
        VelocityDirectionTrigger::LaunchCurrentCarTowards(movePoint->Position(), velocityMagnitude);
}

// Acts on the gameplay controller's current car, not on the object that entered. If the roll
// cannot start, the launch still follows.
void FlipTrigger::FlipCurrentCar() const {
    GameManager* game = GameManager::instance.Get();
    if (!game || !game->carControl) return;
    CarFlip* flip = game->carControl->object().Get<CarFlip>();
    if (!flip) {
        Log::Warning("FlipTrigger on '" + object().name + "': the current car '" +
                     game->carControl->object().name + "' has no CarFlip");
        return;
    }
    flip->Flip(fliptype, duration, resetCameraFollow, resetTime);
}

}  // namespace bw::game
