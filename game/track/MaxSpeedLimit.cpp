/*
 * Hides the volume's mesh at the start and, on each entry tagged Player, overwrites the current
 * car's top speed. The new value may be higher than the old one.
 */
#include "game/track/MaxSpeedLimit.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void MaxSpeedLimit::OnFirstFrame() {
    if (MeshRenderer* mesh = object().Get<MeshRenderer>()) mesh->SetEnabled(false);
}

void MaxSpeedLimit::OnTriggerEntered(const TriggerContact& contact) {
    GameManager* game = GameManager::instance.Get();
    if (!game || contact.other.tag != "Player" || !game->carControl) return;
    game->carControl->maxSpeedKmh = maxSpeedLimit;
}

}  // namespace bw::game
