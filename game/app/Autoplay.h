#pragma once
// A computer player for the gameplay scene: in every level it watches the intro or skips it, one
// level each (AutoplayIntro), picks a driver, walks it to the player's car and boards it
// (AutoplayBoarding), then puts the vehicle package's way-point
// driver on the current car and drives the level's route ("Route", an AiWaypointPath), through the
// level's own volumes; it leaves the rating popup when it may and presses next on the
// level-complete panel until it has completed the levels asked for. A failed level, or one not
// completed within the time limit, ends the run. Made by the runner for --autoplay; it outlives
// the scene loads.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/app/AutoplayBoarding.h"
#include "game/app/AutoplayIntro.h"

namespace bw {
class AiDriver;
class ScriptedInput;
}  // namespace bw

namespace bw::game {

class GameManager;

class Autoplay final : public Behaviour {
public:
    static constexpr const char* kRouteName = "Route";
    static constexpr float kAvoidCarsMetres = 10;  // how far ahead it watches for computer cars in a race
    /// Real seconds between the level-complete panel coming up and next being pressed (or, after the
    /// last level, the run ending).
    static constexpr double kReadPanelSeconds = 0.5;

    int levelsToPlay = 1;
    bool quitWhenDone = true;           // ask the run to stop once the levels are done (or one failed)
    float levelTimeLimitSeconds = 150;  // seconds a level may take, from its start to the next one's
    ScriptedInput* hands = nullptr;     // where its presses and drags go in, as a player's would
    int clumsySeed = -1;  // 0 or more: drives like a clumsy player (ClumsyDriving.h), seeded with it

    bool Finished() const { return finished_; }
    int LevelsCompleted() const { return completed_; }
    const std::vector<std::string>& FailedLevels() const { return failed_; }
    /// 0 when every level it started was completed.
    int ExitCode() const { return finished_ && failed_.empty() && completed_ == levelsToPlay ? 0 : 1; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void BeginLevel(GameManager& game);
    void Board(GameManager& game);
    void StartDriving(GameManager& game);
    void CloseFullScreenAd();
    void HandSteeringToTheAssist(GameManager& game);
    void LeaveRatingPopup(GameManager& game);
    void Complete(GameManager& game);
    void Fail(const std::string& why);
    void ReportFalls(const GameManager& game) const;
    void Finish();
    std::string LevelName(const GameManager& game) const;

    Handle<GameManager> driven_;                // the controller of the level being played
    Handle<AiDriver> driver_;                   // on the current car of that level, once it is boarded
    std::optional<AutoplayIntro> intro_;        // of that level, until the level is there
    std::optional<AutoplayBoarding> boarding_;  // of that level, until the car is handed over
    double levelStartSeconds_ = 0;              // real (unscaled) time
    long levelStartFrame_ = 0;
    double completeSeenAt_ = -1;  // real time the level-complete panel was first seen; -1 before
    bool nextPressed_ = false;
    int completed_ = 0;
    std::vector<std::string> failed_;
    bool finished_ = false;
};

}  // namespace bw::game
