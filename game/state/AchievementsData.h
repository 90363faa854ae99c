#pragma once

namespace bw::game {

/// Counters carried by the saved state; nothing loads, stores or reads them yet.
struct AchievementsData {
    int assaultRifleKills = 0;
    int smgKills = 0;
    int shotgunKills = 0;
    int sniperKills = 0;
    int pistolKills = 0;
    int topThreeWins = 0;
    int multiplayerKills = 0;
    int frenzyKills = 0;
};

}  // namespace bw::game
