/*
 * Loads the saved game data, then sets the mode and, through that mode's ModeProgress, its level,
 * so the other saved values are read before anything changes.
 */
#include "game/app/StartingLevel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/state/GameData.h"
#include "game/state/ModeProgress.h"

namespace bw::game {

void StoreStartingLevel(Engine& engine, GameMode mode, int level) {
    GameData data(engine);
    data.LoadGameData();
    data.GameMode(mode);
    ModeProgress::Of(mode).SetLevel(data, level);
    Log::Info("starting with mode " + std::to_string(int(mode)) + ", level " + std::to_string(level));
}

}  // namespace bw::game
