#pragma once
// `--mode M --level L`: a development aid that stores the game mode and that mode's level number
// before the first scene, as the menus do for real.
#include "game/state/GameMode.h"

namespace bw {
class Engine;
}

namespace bw::game {

void StoreStartingLevel(Engine& engine, GameMode mode, int level);

}  // namespace bw::game
