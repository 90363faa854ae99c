/*
 * Runs a flip as routines: one turns the stunt mesh frame by frame and then restores the car, and
 * a second, started only on request, waits and hands the camera back. Both reach the camera
 * through the cached gameplay controller and share the pull-back tween.
 */
#include "game/track/CarFlip.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr Vec3 kRollAxis{0, 0, 1};  // the car's length axis, in its own space

}  // namespace

void CarFlip::Describe(FieldTable<CarFlip>& t) {
    t.Field("carController", &CarFlip::carController);
    t.Field("target", &CarFlip::target);
    t.Field("carOrignalMesh", &CarFlip::carOrignalMesh);
    t.Field("gameManagerInstance", &CarFlip::gameManagerInstance);
}

// An empty handle is looked up again on each call, so callers must cope with nullptr until a
// controller exists.
GameManager* CarFlip::GameManger() {
    if (!gameManagerInstance) gameManagerInstance = GameManager::instance;
    return gameManagerInstance.Get();
}

// The kind of flip is not consulted: every flip ramp gets the same forward roll.
void CarFlip::Flip(FlipType, float _duration, bool _resetCameraFollow, float _resetTime) {
    // Missing meshes do not stop the flip: the camera, the sound and the final reset still run.
    if (!target || !carOrignalMesh) {
        Log::Warning("CarFlip on '" + object().name +
                     "': target or carOrignalMesh is empty, the roll is not shown");
    }
    StartRoutine(ForwardRoll(_duration, _resetCameraFollow, _resetTime));
}

Routine CarFlip::ForwardRoll(float duration, bool resetCameraFollow, float resetTime) {
    // Captured once, as the base of every roll step and the attitude restored at the end.
    const Quat takeOff = transform().Rotation();
    PullCameraBack();
    PlayFlipSound();
    ShowStuntMesh(true);

    // Scaled time, so the roll holds while the game is paused.
    for (float t = 0; t < duration;) {
        t += clock().DeltaTime();
        if (Transform* mesh = target.Get()) {
            // The roll is multiplied on the right, so it turns about the car's own axis. With a
            // duration of 5, t = 1.25 gives 180 degrees. A duration of 0 skips the loop, so
            // nothing is divided by it.
            mesh->SetRotation(takeOff * Quat::AngleAxis(t / duration * kRollDegrees, kRollAxis));
        }
        co_await NextFrame{};
    }

    ShowStuntMesh(false);
    if (carController) carController->SetEnabled(true);
    transform().SetRotation(takeOff);  // lands level whatever the physics did in the air
    if (resetCameraFollow) StartRoutine(ResetCamera(resetTime));
}

Routine CarFlip::ResetCamera(float time) {
    co_await WaitSeconds{time};
    // Looked up after the wait, because the controller or camera may have gone meanwhile.
    GameManager* game = GameManger();
    CarCamera* camera = game ? game->carCamera.Get() : nullptr;
    if (!camera) co_return;
    pullBack_.Stop();  // a pull-back still under way would fight the return
    camera->customFlipFollow = false;
    camera->CustomeResetCamera(time);
}

void CarFlip::PullCameraBack() {
    GameManager* game = GameManger();
    CarCamera* camera = game ? game->carCamera.Get() : nullptr;
    if (!camera) return;
    // Ends an earlier flip's pull-back, so two tweens never write followDistance together.
    pullBack_.Stop();
    pullBack_ = Tweens::Float(
        camera->followDistance, kFlipFollowDistanceMetres, kPullBackSeconds,
        [camera](float metres) { camera->followDistance = metres; }, *camera);
    camera->customFlipFollow = true;
}

void CarFlip::PlayFlipSound() {
    AudioManager* sounds = AudioManager::Instance();
    if (!sounds) return;
    // The draw lies in [0, 1), so each sound comes about half the time.
    const float r = std::uniform_real_distribution<float>(0, 1)(soundDraw_);
    sounds->PlaySound(r > 0.5f ? SoundsID::CheckPoint : SoundsID::woho);
}

void CarFlip::ShowStuntMesh(bool show) {
    if (target) target->object().SetActive(show);
    if (carOrignalMesh) carOrignalMesh->object().SetActive(!show);
}

}  // namespace bw::game
