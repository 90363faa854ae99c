#pragma once
// How the computer player gets through a level's intro: it either watches it to its end or taps
// its SKIP button (through the input script), and reports an intro that never hands over.
#include <string>

#include "engine/core/math/Vec2.h"

namespace bw {
class Clock;
class Engine;
class ScriptedInput;
}  // namespace bw

namespace bw::game {

class AutoplayIntro {
public:
    /// Game seconds an intro may take before it counts as stuck.
    static constexpr double kLongestIntroSeconds = 40;
    /// Game seconds of the intro watched before the skip button is tapped.
    static constexpr double kSkipAfterSeconds = 1;

    AutoplayIntro(ScriptedInput* hands, bool skip) : hands_(hands), skip_(skip) {}

    /// Empty while all goes well; otherwise what it got stuck on. Called while the level is not there.
    std::string Step(Engine& engine, const Clock& clock);
    bool Skips() const { return skip_; }

private:
    ScriptedInput* hands_;
    bool skip_;
    double startedAt_ = -1;  // game seconds
    bool tapHeld_ = false;
    bool tapped_ = false;
    Vec2 tapAt_;
};

}  // namespace bw::game
