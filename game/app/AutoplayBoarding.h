#pragma once
// How the computer player gets from the driver line-up into the player's car, the way a player
// does: it taps next to the end of the line and previous back to the driver it wants, taps
// select, walks the driver with the on-screen stick into the area of the car at the fourth spawn
// point (by the gap beside the door, clear of the car next to it), taps the drive button and waits
// for the car to be handed over. Every tap and drag goes through the input script. One Step per
// frame; each stage has a time limit, and a stage that runs out reports where it got stuck.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"

namespace bw {
class Clock;
class ScriptedInput;
class SceneObject;
}  // namespace bw

namespace bw::game {

class CharcterSelection;
class GameManager;

class AutoplayBoarding {
public:
    enum class Stage { LineUp, Walk, Drive, Seat, Done };

    /// `driver`: the place in the line of the driver to choose (kept within the line).
    AutoplayBoarding(ScriptedInput* hands, int driver) : hands_(hands), wantedDriver_(driver) {}

    /// Empty while all goes well (or once done); otherwise what it got stuck on.
    std::string Step(GameManager& game, const Clock& clock);
    bool Done() const { return stage_ == Stage::Done; }
    /// Whether the car came through the boarding (not handed over at once, the selection skipped).
    bool Boarded() const { return boarded_; }

private:
    std::string LineUp(CharcterSelection& selection, double now);
    std::string Walk(GameManager& game, CharcterSelection& selection, double now);
    std::string Drive(CharcterSelection& selection, double now);
    void Tap(const SceneObject& element, double now);
    void Enter(Stage stage, double now);
    void ReleaseStick();

    ScriptedInput* hands_;
    int wantedDriver_;
    Stage stage_ = Stage::LineUp;
    double stageStart_ = -1;  // game seconds
    double nextAction_ = 0;   // game seconds before which no new tap is made
    bool tapHeld_ = false;    // a tap's finger is down until the next step
    Vec2 tapAt_;
    bool stickHeld_ = false;
    bool boarded_ = false;
    bool reachedEnd_ = false;       // the line-up was stepped through to its last driver
    std::vector<Vec3> walkPoints_;  // still ahead, in world metres
};

}  // namespace bw::game
