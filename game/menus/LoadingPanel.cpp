/*
 * Loads the scene whose build index follows the active scene's.
 */
#include "game/menus/LoadingPanel.h"

#include "engine/core/Engine.h"

namespace bw::game {

void LoadingPanel::LoadNextScene() {
    engine().scenes().LoadAsync(engine().scenes().ActiveBuildIndex() + 1);
}

}  // namespace bw::game
