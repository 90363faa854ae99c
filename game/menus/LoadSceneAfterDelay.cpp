/*
 * Starts an asynchronous load of the configured scene when called.
 */
#include "game/menus/LoadSceneAfterDelay.h"

#include "engine/core/Engine.h"

namespace bw::game {

void LoadSceneAfterDelay::Load() { engine().scenes().LoadAsync(buildIndex); }

}  // namespace bw::game
