#pragma once

namespace bw::game {

/// A stored race-environment choice; saved as its integer value under "multiplayerEnv".
enum class MPEnvironment { Random = 0, Downtown = 1, Makran = 2, Eagelenest = 3 };

}  // namespace bw::game
