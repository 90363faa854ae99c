#pragma once

namespace bw::game {

/// A stored race-mode choice; saved as its integer value under "multiplayerMode".
enum class MPModes { Frontline = 0, TeamDeathMatch = 1, FreeForAll = 2, Domination = 3 };

}  // namespace bw::game
