#include "game/app/Autoplay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/ui/UiButton.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/CarStateHash.h"
#include "game/app/ClumsyDriving.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelComplete.h"
#include "game/gameplay/PlayerCar.h"
#include "game/menus/RateusPopup.h"
#include "game/race/MPLevel.h"
#include "game/track/CarAutoSteeringAngle.h"

namespace bw::game {
namespace {

bool IsUp(const Handle<SceneObject>& panel) {
    return panel && panel->ActiveInHierarchy();
}

// Positions in the log read back bit for bit: the determinism check compares them.
std::string Exact(Vec3 v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.9g, %.9g, %.9g)", v.x, v.y, v.z);
    return text;
}

}  // namespace

void Autoplay::OnCreated() {
    object().KeepAcrossSceneLoads();
}

void Autoplay::OnFrame() {
    if (finished_) return;
    // Real time: a level stuck behind a pause or a scene that never loads still runs out.
    if (clock().RealTime() - levelStartSeconds_ > levelTimeLimitSeconds) return Fail("out of time");
    CloseFullScreenAd();
    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    if (game != driven_.Get()) BeginLevel(*game);
    if (!game->islevelSpawned) {
        if (const std::string stuck = intro_->Step(engine(), clock()); !stuck.empty()) Fail(stuck);
        return;
    }
    if (finished_ || nextPressed_) return;
    if (!driver_) return Board(*game);
    if (IsUp(game->wastedPanelObj) || IsUp(game->lvlFailPanelObj)) return Fail("the level failed");
    HandSteeringToTheAssist(*game);
    LeaveRatingPopup(*game);
    if (IsUp(game->lvlCompletePanelObj)) Complete(*game);
}

// The interstitials of a level's end come up over everything; a player closes them as soon as
// their close button shows.
void Autoplay::CloseFullScreenAd() {
    const FullScreenAdView* ad = AdNetwork::Of(engine()).ShownFullScreenAd();
    if (!ad || !ad->CanClose() || !ad->CloseButton()) return;
    if (UiButton* close = ad->CloseButton()->Get<UiButton>()) close->clicked.Raise();
}

// A player lets go of the wheel while the level's steering assist steers; the driver takes over
// again where the assist lets go, passing the way-points the car went by meanwhile.
void Autoplay::HandSteeringToTheAssist(GameManager& game) {
    AiDriver* driver = driver_.Get();
    if (!driver) return;
    const CarAutoSteeringAngle* assist = game.autoSteering.Get();
    const bool assistSteers = assist && assist->IsEnabled() && assist->autoSteer;
    if (assistSteers == !driver->IsEnabled()) return;
    driver->SetEnabled(!assistSteers);  // a disabled driver lets go of every pedal
}

void Autoplay::BeginLevel(GameManager& game) {
    driven_ = &game;
    driver_ = nullptr;
    nextPressed_ = false;
    completeSeenAt_ = -1;
    levelStartSeconds_ = clock().RealTime();
    levelStartFrame_ = clock().FrameCount();
    // Every other intro is skipped; a different driver from level to level, so every place in the
    // line gets picked.
    intro_.emplace(hands, completed_ % 2 == 1);
    boarding_.emplace(hands, completed_);
}

void Autoplay::Board(GameManager& game) {
    const std::string stuck = boarding_->Step(game, clock());
    if (!stuck.empty()) return Fail(stuck);
    if (!boarding_->Done()) return;
    if (boarding_->Boarded())
        Log::Info("autoplay: boarded " + LevelName(game) + " after " +
                  std::to_string(clock().FrameCount() - levelStartFrame_) + " frames, the intro " +
                  (intro_->Skips() ? "skipped" : "watched"));
    StartDriving(game);
}

void Autoplay::StartDriving(GameManager& game) {
    SceneObject* route = game.lvl ? game.lvl->FindChild(kRouteName) : nullptr;
    AiWaypointPath* path = route ? route->Get<AiWaypointPath>() : nullptr;
    if (!path || !game.carControl) return Fail("no route to drive or no car");
    driver_ = &AiDriver::SeatIn(*game.carControl, *path, false);
    // In a race it passes the computer cars as a careful player would, rather than ram them.
    if (game.mPLevel && false) driver_->avoidCarsMetres = kAvoidCarsMetres;
    if (clumsySeed >= 0) MakeClumsy(*driver_, clumsySeed + completed_);
    Log::Info("autoplay: driving " + LevelName(game));
}

// The popup's close button comes up after a moment; leaving it brings the level-complete panel.
void Autoplay::LeaveRatingPopup(GameManager& game) {
    RateusPopup* popup = game.rateusPanel.Get();
    if (!popup || !popup->object().ActiveInHierarchy()) return;
    if (UiButton* close = popup->hideButton.Get(); close && close->object().ActiveInHierarchy())
        close->clicked.Raise();
}

void Autoplay::Complete(GameManager& game) {
    if (completeSeenAt_ < 0) {
        ++completed_;
        completeSeenAt_ = clock().RealTime();
        const long frames = clock().FrameCount() - levelStartFrame_;
        const std::string place = game.mPLevel ? ", in place " + std::to_string(game.racePlace) + " of " +
                                                     std::to_string(game.mPLevel->aiControllers.size() + 1)
                                               : "";
        Log::Info("autoplay: completed " + LevelName(game) + " after " + std::to_string(frames) + " frames" +
                  place + ", car at " +
                  Exact(game.carControl ? game.carControl->transform().Position() : Vec3{}));
        if (game.carControl)
            Log::Info("autoplay: final state of " + LevelName(game) + ": " + std::to_string(frames) +
                      " frames, hash " +
                      CarStateHash::Text(CarStateHash::Of(game.carControl->object(), frames)));
        ReportFalls(game);
        return;
    }
    // The panel credits the level's coins and wires its buttons at its first frame, the frame after it
    // shows; a player reads it for a moment anyway. The last level ends the run only then too.
    if (clock().RealTime() - completeSeenAt_ < kReadPanelSeconds) return;
    if (completed_ >= levelsToPlay) return Finish();
    nextPressed_ = true;
    LevelComplete* panel = game.lvlCompletePanelObj->Get<LevelComplete>();
    if (panel && panel->nextBtn) {
        panel->nextBtn->clicked.Raise();
    } else {
        game.NextLevel();
    }
}

void Autoplay::Fail(const std::string& why) {
    const GameManager* game = driven_.Get();
    const std::string level =
        game ? LevelName(*game) : "the level after " + std::to_string(completed_) + " completed";
    failed_.push_back(level);
    Log::Error("autoplay: " + level + " not completed: " + why + ", car at " +
               Exact(game && game->carControl ? game->carControl->transform().Position() : Vec3{}));
    if (game) ReportFalls(*game);
    Finish();
}

// How often the car missed a landing and a catch volume put it back: what the clumsy check counts.
void Autoplay::ReportFalls(const GameManager& game) const {
    const PlayerCar* car = game.carControl ? game.carControl->object().Get<PlayerCar>() : nullptr;
    Log::Info("autoplay: " + LevelName(game) + ": the car was put back at a save point " +
              std::to_string(car ? car->savePointResets : 0) + " times");
}

void Autoplay::Finish() {
    finished_ = true;
    if (failed_.empty()) {
        Log::Info("autoplay: all " + std::to_string(completed_) + " levels completed");
    } else {
        std::string names;
        for (const std::string& level : failed_) names += (names.empty() ? "" : ", ") + level;
        Log::Error("autoplay: failed levels: " + names);
    }
    if (quitWhenDone) engine().RequestQuit();
}

std::string Autoplay::LevelName(const GameManager& game) const {
    return "mode " + std::to_string(int(game.gameMode)) + " level " + std::to_string(game.currentLevel);
}

}  // namespace bw::game
