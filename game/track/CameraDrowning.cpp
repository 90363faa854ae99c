/*
 * Compares the camera's height with the sea's on each frame and reports only a change, with
 * triggered remembering the last side seen. Without a sea surface it warns once and stays idle.
 */
#include "game/track/CameraDrowning.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CameraDrowning::OnFirstFrame() {
    if (!seaSurfaceTransform)
        Log::Warning("CameraDrowning on '" + object().name +
                     "': no seaSurfaceTransform, the camera never drowns");
}

void CameraDrowning::OnFrame() {
    if (!seaSurfaceTransform) return;
    // A camera exactly level with the surface counts as underwater.
    const bool underwater = transform().Position().y <= seaSurfaceTransform->Position().y;
    if (underwater == triggered) return;
    triggered = underwater;
    if (GameManager* game = GameManager::instance.Get()) game->CameraDrowningEffect(underwater);
}

}  // namespace bw::game
