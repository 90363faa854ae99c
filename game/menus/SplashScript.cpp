/*
 * Starts the asynchronous load of the scene named in nextSceneIndex.
 */
#include "game/menus/SplashScript.h"

#include "engine/core/Engine.h"

namespace bw::game {

void SplashScript::LoadNext() {
    engine().scenes().LoadAsync(nextSceneIndex);
}

}  // namespace bw::game
