/*
 * Closes the panel by deactivating its scene object, without destroying it.
 */
#include "game/promotions/WatchVideoADFreeCoins.h"

#include "engine/core/SceneObject.h"

namespace bw::game {

void WatchVideoADFreeCoins::HideThisPanel() {
    object().SetActive(false);
}

}  // namespace bw::game
