/*
 * Forwards each entry to the gameplay controller when there is one; the sound does not depend on
 * it.
 */
#include "game/track/SideCameraView.h"

#include "game/gameplay/GameManager.h"

namespace bw::game {

void SideCameraView::OnTriggerEntered(const TriggerContact&) {
    if (GameManager* game = GameManager::instance.Get()) game->SwitchCameraToSideView(camPosition);
    if (triggerSound) triggerSound->Play();
}

}  // namespace bw::game
