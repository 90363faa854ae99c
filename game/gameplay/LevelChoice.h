#pragma once
// Which level of a mode's list is played. A level number inside the list plays that level; past
// the end (the player finished the mode) a level is drawn from 2 to n - 2, never the one drawn
// last time, so replays skip the two opening levels and the last one.
#include <functional>

namespace bw::game {

struct LevelChoice {
    int level = 0;
    bool drawn = false;  // the past-the-end rule picked it: the game stores it as LastFaildLvlRand
};

/// Uniform draw of a whole number from `low` to `high`, both included.
using DrawInclusive = std::function<int(int low, int high)>;

/// For a list of `levelCount` templates. Lists of fewer than four have no range to draw from;
/// past their end the last level is played instead (logged).
LevelChoice ChooseLevel(int levelCount, int currentLevel, int lastDrawnLevel, const DrawInclusive& draw);

}  // namespace bw::game
