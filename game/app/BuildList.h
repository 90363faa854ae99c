#pragma once
// The scenes of the game by build index.
namespace bw {
class SceneManager;
}

namespace bw::game {

enum BuildIndex { kSplashScene = 0, kMenuScene = 1, kGameplayScene = 2 };

void AddGameScenes(SceneManager& scenes);

}  // namespace bw::game
