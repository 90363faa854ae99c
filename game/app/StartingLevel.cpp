#include "game/app/StartingLevel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/state/GameData.h"

namespace bw::game {

void StoreStartingLevel(Engine& engine, GameMode mode, int level) {
    GameData data(engine);
    data.LoadGameData();
    data.GameMode(mode);
    switch (mode) {
        case GameMode::SimpleStuntMode: data.SimpleStuntLvlNo(level); break;
        case GameMode::GTStuntMode: data.GTStuntLvlNo(level); break;
        case GameMode::multiplayer: data.MultiplayerLvlNo(level); break;
        case GameMode::Parking: data.ParkingLvlNo(level); break;
    }
    Log::Info("starting with mode " + std::to_string(int(mode)) + ", level " + std::to_string(level));
}

}  // namespace bw::game
