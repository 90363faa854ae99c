/*
 * Adds the scenes in the same order as the BuildIndex values: splash, menu, gameplay.
 */
#include "game/app/BuildList.h"

#include "engine/core/SceneManager.h"

namespace bw::game {

void AddGameScenes(SceneManager& scenes) {
    scenes.Add("Splash", "scenes/splash.json");
    scenes.Add("Menu", "scenes/menu.json");
    scenes.Add("Gameplay", "scenes/gameplay.json");
}

}  // namespace bw::game
