/*
 * Turns a level number into the one to play: unchanged, drawn through the caller's function, or
 * the last of a short list.
 */
#include "game/gameplay/LevelChoice.h"

#include <string>

#include "engine/core/Log.h"

namespace bw::game {

LevelChoice ChooseLevel(int levelCount, int currentLevel, int lastDrawnLevel, const DrawInclusive& draw) {
    if (currentLevel <= levelCount - 1) {
        Log::Info("level is less than array legth");
        return {currentLevel, false};
    }
    constexpr int kFirstDrawn = 2;
    const int lastDrawable = levelCount - 2;
    if (lastDrawable < kFirstDrawn) {
        Log::Warning("only " + std::to_string(levelCount) + " levels, none to draw from; replaying the last");
        return {levelCount - 1, false};
    }
    int level = draw(kFirstDrawn, lastDrawable);
    if (level == lastDrawnLevel) {
        level += 1;
        // With 6 levels the draw is 2 to 4; a repeated 4 becomes 5, the last, and wraps to 2.
        if (level >= levelCount - 1) level = kFirstDrawn;
    }
    return {level, true};
}

}  // namespace bw::game
