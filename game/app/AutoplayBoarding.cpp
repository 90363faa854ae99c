/*
 * Advances the boarding by one small action per call: Step first lifts a finger that Tap left
 * down, then checks whether the car is already enabled, and only then runs the method of the
 * current stage. That method presses, drags or calls Enter to move on. Stage limits run on the
 * game clock from stageStart_. A stage that gets stuck returns its reason as a string, which Step
 * passes straight up.
 */
#include "game/app/AutoplayBoarding.h"

#include <algorithm>
#include <cmath>

#include "engine/character/HumanoidInput.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarAreaTrigger.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr int kTapFinger = 5, kStickFinger = 6;
constexpr Vec2 kStickOrigin{220, 220};  // pixels: well inside the stick's half of the screen
constexpr double kBetweenTapsSeconds = 0.3;
constexpr float kWaypointReachedMetres = 0.35f;
constexpr double kLineUpSeconds = 12, kWalkSeconds = 30, kDriveSeconds = 2, kSeatSeconds = 20;
// The approach to the door: from the line straight back to level with the door, then up to it.
constexpr float kApproachFarMetres = 5.3f, kApproachNearMetres = 2.9f;

bool Shown(const SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void AutoplayBoarding::Enter(Stage stage, double now) {
    stage_ = stage;
    stageStart_ = now;
}

// Only puts the finger down; the next Step lifts it. A tap at 10.0 s holds back the next one until
// 10.3 s.
void AutoplayBoarding::Tap(const SceneObject& element, double now) {
    tapAt_ = UiRect::ScreenRectOf(element).Center();
    hands_->TouchDown(kTapFinger, tapAt_);
    tapHeld_ = true;
    nextAction_ = now + kBetweenTapsSeconds;
}

void AutoplayBoarding::ReleaseStick() {
    if (!stickHeld_) return;
    hands_->TouchUp(kStickFinger, kStickOrigin);
    stickHeld_ = false;
}

std::string AutoplayBoarding::Step(GameManager& game, const Clock& clock) {
    const double now = clock.Time();
    if (stageStart_ < 0) stageStart_ = now;
    // Press and release fall in different steps, and nothing else happens in the step that
    // releases.
    if (tapHeld_) {
        hands_->TouchUp(kTapFinger, tapAt_);
        tapHeld_ = false;
        return {};
    }
    // Boarded, or never asked to (the driver selection skipped): the car is the player's.
    if (game.carControl && game.carControl->IsEnabled()) {
        ReleaseStick();
        // Only a hand-over seen in Seat counts as boarded. Read Boarded before stepping again,
        // since stage_ is Done from here on.
        boarded_ = stage_ == Stage::Seat;
        stage_ = Stage::Done;
        return {};
    }
    CharcterSelection* selection = game.charcterSelection.Get();
    if (!selection) return "the scene has no driver selection and the car was not handed over";
    if (!hands_) return "no input to press the driver selection's buttons with";
    switch (stage_) {
        case Stage::LineUp:
            return LineUp(*selection, now);
        case Stage::Walk:
            return Walk(game, *selection, now);
        case Stage::Drive:
            return Drive(*selection, now);
        case Stage::Seat:
            // Nothing to press here: the stage ends through the enabled-car check above.
            if (now - stageStart_ > kSeatSeconds)
                return "the driver never got into the car after the drive button";
            return {};
        case Stage::Done:
            return {};
    }
    return {};
}

std::string AutoplayBoarding::LineUp(CharcterSelection& selection, double now) {
    if (now - stageStart_ > kLineUpSeconds)
        return "stuck in the driver line-up (its panel or buttons did not answer)";
    if (!Shown(selection.charcterSelPanelObj.Get()) || now < nextAction_) return {};
    const int last = int(selection.charcters.size()) - 1;
    // The inner max keeps the range valid for an empty line, where last is -1. In a line of four,
    // a wanted 5 becomes 3.
    const int wanted = std::clamp(wantedDriver_, 0, std::max(last, 0));
    // Down the whole line once, then back to the wanted driver.
    const SceneObject* next = selection.nextBtn ? &selection.nextBtn->object() : nullptr;
    const SceneObject* previous = selection.previousBtn ? &selection.previousBtn->object() : nullptr;
    // With last 3 and wanted 1, starting at 0: next three times, previous twice, then select.
    // Setting reachedEnd_ on the first step back keeps this branch from sending the line forward
    // again.
    if (!reachedEnd_ && Shown(next) && selection.currentCharchter < last) {
        Tap(*next, now);
    } else if (selection.currentCharchter > wanted && Shown(previous)) {
        reachedEnd_ = true;
        Tap(*previous, now);
    } else if (selection.charcterSelBtn) {
        Tap(selection.charcterSelBtn->object(), now);
        Enter(Stage::Walk, now);
    }
    return {};
}

std::string AutoplayBoarding::Walk(GameManager& game, CharcterSelection& selection, double now) {
    if (now - stageStart_ > kWalkSeconds) {
        ReleaseStick();
        return "stuck walking the driver to the car at spawn point 4";
    }
    const HumanoidMotor* driver = selection.Driver();
    // With fewer than four spawn points, or no trigger area there, the walk waits below until its
    // limit runs out.
    Transform* spawn = game.carSpawnPos.size() >= 4 ? game.carSpawnPos[3].Get() : nullptr;
    const CarAreaTrigger* area = spawn ? spawn->object().Get<CarAreaTrigger>() : nullptr;
    if (!driver || !driver->IsEnabled() || !area || !area->sitingAreaTrigger)
        return {};  // select not taken yet
    // Worked out once: a door at z 10 gives points at z 4.7 and 7.1, both at the door's x.
    if (walkPoints_.empty()) {
        const Vec3 door = area->sitingAreaTrigger->Position();
        walkPoints_ = {door - Vec3{0, 0, kApproachFarMetres}, door - Vec3{0, 0, kApproachNearMetres}};
    }
    const SceneObject* drive = selection.driveButton.Get();
    // The button alone is not enough: the current car must also be the one of this area.
    if (Shown(drive) && game.carControl == area->carcontroller) {
        ReleaseStick();
        Enter(Stage::Drive, now);
        return {};
    }
    Vec3 toGo = Flat(walkPoints_.front() - driver->transform().Position());
    // The last point is never dropped, so front() stays valid and the driver keeps heading for it
    // until the button shows.
    if (toGo.Length() < kWaypointReachedMetres && walkPoints_.size() > 1) {
        walkPoints_.erase(walkPoints_.begin());
        toGo = Flat(walkPoints_.front() - driver->transform().Position());
    }
    // The stick reads as seen from the walk camera: right and ahead of the view on the ground.
    const Transform* view = selection.walkCam ? &selection.walkCam->transform() : nullptr;
    const Vec3 right = Flat(view ? view->Right() : Vec3::Right()).Normalized();
    const Vec3 ahead = Flat(view ? view->Forward() : Vec3::Forward()).Normalized();
    Vec2 stick{Dot(toGo, right), Dot(toGo, ahead)};
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    const HumanoidInput* input = driver->object().Get<HumanoidInput>();
    const float radius = input ? input->stickRadiusPixels : 120;
    // Stretched to the stick's full radius whatever the distance: 3 right and 4 ahead with radius
    // 120 gives (72, 96). A zero length is left alone to avoid dividing by zero.
    if (length > 0) stick = {stick.x / length * radius, stick.y / length * radius};
    if (!stickHeld_) {
        hands_->TouchDown(kStickFinger, kStickOrigin);
        stickHeld_ = true;
        return {};
    }
    hands_->TouchMove(kStickFinger, {kStickOrigin.x + stick.x, kStickOrigin.y + stick.y});
    return {};
}

std::string AutoplayBoarding::Drive(CharcterSelection& selection, double now) {
    if (selection.isdriveButtonPressed) {
        Enter(Stage::Seat, now);
        return {};
    }
    if (now - stageStart_ > kDriveSeconds)
        return "the drive button did not start the driver's walk to the door";
    // Tapped again, at least 0.3 s apart, until the press registers or the limit runs out.
    if (now >= nextAction_ && Shown(selection.driveButton.Get())) Tap(*selection.driveButton, now);
    return {};
}

}  // namespace bw::game
