/*
 * Two tween chains start together on activation and do not wait for each other. The camera chain
 * plays its shots and ends by starting the engine routine. The plane chain flies two legs,
 * unloads, drives the cars along three points and ends in Skip, so it alone decides when the level
 * starts by itself. With the default speed that is 3 + 3 s of flight and 2 + 1 + 3 s of driving,
 * 12 s in all. A missing target breaks its chain at that step, and then the level waits for the
 * skip button.
 */
#include "game/cutscenes/CutScene3.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/cutscenes/IntroSounds.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr float kEngineStartWaitSeconds = 1, kLightsGapSeconds = 0.5f, kTyreTurnSeconds = 1;
constexpr Vec3 kDoorOpenDegrees{30, 0, 0}, kTyreTurnDegrees{0, 20, 0}, kShakeStrength{2, 2, 2};
// Camera one's turn in each shot (none in the last).
constexpr Vec3 kShotTurns[] = {{0, -45, 0}, {0, -80, 0}, {0, -160, 0}};

// Gives null for an empty handle or an index past the end, which callers take as nothing to move.
// Only the upper bound is checked, so index must not be negative.
Transform* At(const std::vector<Handle<Transform>>& list, int index) {
    return index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CutScene3::Describe(FieldTable<CutScene3>& t) {
    t.Field("AeroplaneCameraOne", &CutScene3::AeroplaneCameraOne);
    t.Field("CameraOnetarget", &CutScene3::CameraOnetarget);
    t.Field("CameraSpeed", &CutScene3::CameraSpeed);
    t.Field("AeroPlane", &CutScene3::AeroPlane);
    t.Field("AeroPlanetarget", &CutScene3::AeroPlanetarget);
    t.Field("AeroPlaneSpeed", &CutScene3::AeroPlaneSpeed);
    t.Field("AeroPlaneDoor", &CutScene3::AeroPlaneDoor);
    t.Field("CutSceneCam2", &CutScene3::CutSceneCam2);
    t.Field("car1", &CutScene3::car1);
    t.Field("car2", &CutScene3::car2);
    t.Field("car1target", &CutScene3::car1target);
    t.Field("car2target", &CutScene3::car2target);
    t.Field("Car1Lights", &CutScene3::Car1Lights);
    t.Field("Car2Lights", &CutScene3::Car2Lights);
    t.Field("CarTyre", &CutScene3::CarTyre);
    t.Field("carsmoke", &CutScene3::carsmoke);
    t.Field("CutSceneUI", &CutScene3::CutSceneUI);
    t.Method("Skip", &CutScene3::Skip);
}

void CutScene3::OnActivated() {
    CameraShot(0);
    PlaneLeg(0);
}

// Camera one: shots 0 to 3, each a turn (not in the last) and a move, both linear over CameraSpeed.
void CutScene3::CameraShot(int shot) {
    Transform* camera = AeroplaneCameraOne.Get();
    Transform* target = At(CameraOnetarget, shot);
    if (!camera || !target) return;
    if (shot == 0) PlayIfRegistry(SoundsID::airplanesound);
    // The door turns over the same CameraSpeed as this shot's move, so it is fully open when shot
    // 3 begins.
    if (shot == 2) {
        PlayIfRegistry(SoundsID::door);
        if (AeroPlaneDoor)
            Tweens::RotateLocalTo(*AeroPlaneDoor, kDoorOpenDegrees, CameraSpeed).WithEase(Ease::Linear);
    }
    // kShotTurns has three entries, 0 to 2, so shot 3 must not index it; the camera keeps its last
    // heading there.
    if (shot < 3) Tweens::RotateLocalTo(*camera, kShotTurns[shot], CameraSpeed).WithEase(Ease::Linear);
    Tweens::MoveLocalTo(*camera, target->LocalPosition(), CameraSpeed)
        .WithEase(Ease::Linear)
        .OnDone([this, shot] {
            if (shot < 3) {
                CameraShot(shot + 1);
            } else {
                // Reached after four moves, 8 s after activation at the default CameraSpeed.
                StartRoutine(StartEngines());
            }
        });
}

// Counted from its start: car 1's lights and the engine sound at 1 s, car 2's lights at 1.5 s, the
// tyre at 2 s.
Routine CutScene3::StartEngines() {
    co_await WaitSeconds{kEngineStartWaitSeconds};
    Show(Car1Lights, true);
    PlayIfRegistry(SoundsID::carengine);
    co_await WaitSeconds{kLightsGapSeconds};
    Show(Car2Lights, true);
    co_await WaitSeconds{kLightsGapSeconds};
    if (CarTyre)
        Tweens::RotateLocalTo(CarTyre->transform(), kTyreTurnDegrees, kTyreTurnSeconds)
            .WithEase(Ease::Linear)
            .Looping(-1, LoopMode::PingPong);
}

// Leg 0 leads to leg 1 and leg 1 to the unloading; target 2 is kept for the plane's departure.
// Targets are world positions here, unlike camera one's local ones.
void CutScene3::PlaneLeg(int leg) {
    Transform* target = At(AeroPlanetarget, leg);
    if (!AeroPlane || !target) return;
    Tweens::MoveTo(*AeroPlane, target->Position(), AeroPlaneSpeed).WithEase(Ease::Linear).OnDone([this, leg] {
        if (leg == 0) {
            PlaneLeg(1);
        } else {
            Unload();
        }
    });
}

void CutScene3::Unload() {
    // The cars must leave the plane's hierarchy before it flies off, or its movement would carry
    // them along while they drive to their own world positions.
    for (const Handle<Transform>& car : {car1, car2})
        if (car) car->object().Detach();
    if (AeroplaneCameraOne) AeroplaneCameraOne->object().SetActive(false);
    if (CutSceneCam2) CutSceneCam2->object().SetActive(true);
    for (const Handle<SceneObject>& smoke : carsmoke) Show(smoke, true);
    DriveCars(0, kUnloadSeconds, &CutScene3::RollOn);
    // Nothing waits for this move. It lasts 50 s while the cars need 6 s, so Skip normally cuts it
    // short.
    if (Transform* away = At(AeroPlanetarget, 2); AeroPlane && away)
        Tweens::MoveTo(*AeroPlane, away->Position(), kPlaneLeavesSeconds).WithEase(Ease::Linear);
}

// Both cars to their `point`, linear; the chain goes on when car 2 arrives.
void CutScene3::DriveCars(int point, float seconds, void (CutScene3::*then)()) {
    // Car 1 has no continuation. Both moves take the same time, so the cars arrive together, but
    // if car 2 or its point is missing, then is not called and the chain stops, even when car 1
    // can drive.
    if (Transform* to = At(car1target, point); car1 && to)
        Tweens::MoveTo(*car1, to->Position(), seconds).WithEase(Ease::Linear);
    if (Transform* to = At(car2target, point); car2 && to)
        Tweens::MoveTo(*car2, to->Position(), seconds).WithEase(Ease::Linear).OnDone([this, then] {
            (this->*then)();
        });
}

void CutScene3::RollOn() {
    Show(Car1Lights, false);
    Show(Car2Lights, false);
    DriveCars(1, kRollSeconds, &CutScene3::DriveAway);
}

void CutScene3::DriveAway() {
    if (CutSceneCam2) Tweens::Shake(*CutSceneCam2, kShakeStrength, 1, 10, 1).WithEase(Ease::Linear);
    // The last drive ends in the same method as the skip button, so both endings clean up alike.
    DriveCars(2, kDriveAwaySeconds, &CutScene3::Skip);
}

void CutScene3::Skip() {
    GameManager* game = GameManager::instance.Get();
    // Whichever of the button and the last drive comes second finds the level spawned and returns.
    if (!game || game->islevelSpawned) return;
    SilenceIfRegistry({SoundsID::airplanesound, SoundsID::carengine, SoundsID::door});
    // The plane and camera one may still be moving when the button is pressed, so their tweens are
    // stopped before the level starts.
    if (AeroPlane) Tweens::StopAllOf(*AeroPlane, true);
    if (AeroplaneCameraOne) Tweens::StopAllOf(*AeroplaneCameraOne, true);
    game->InitGamePlay();
    Show(CutSceneUI, false);
    // Done last, as the object carries this component; activating it again would start both chains
    // anew.
    object().SetActive(false);
}

}  // namespace bw::game
