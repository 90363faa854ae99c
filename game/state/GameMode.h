#pragma once

namespace bw::game {

/// The game mode chosen in the menus; saved as its integer value under "gameMode".
enum class GameMode { SimpleStuntMode = 0, GTStuntMode = 1, multiplayer = 2, Parking = 3 };

}  // namespace bw::game
