/*
 * One chain of plane moves drives the landing: approach, roll after touch-down and roll-out, each
 * started by the end of the one before. Sounds, smoke and camera changes hang on the same steps.
 * At the default Speed it lasts 4 + 2 + 4 = 10 s. A missing plane or target stops the chain at
 * that step. Skip can cut in at any moment before the level is spawned, puts the plane at its
 * final place and starts the level.
 */
#include "game/cutscenes/CutSceneAirPlane.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/cutscenes/IntroSounds.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr Vec3 kTouchDownShake{0.3f, 0.3f, 0.3f};

// Null for an index past the end or an empty handle, so lists may be shorter than the steps
// expect; index must not be negative.
template <class T>
T* At(const std::vector<Handle<T>>& list, int index) {
    return index < int(list.size()) ? list[size_t(index)].Get() : nullptr;
}

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CutSceneAirPlane::Describe(FieldTable<CutSceneAirPlane>& t) {
    t.Field("targets", &CutSceneAirPlane::targets);
    t.Field("Camera", &CutSceneAirPlane::Camera);
    t.Field("AirPlane", &CutSceneAirPlane::AirPlane);
    t.Field("TyreSmoke", &CutSceneAirPlane::TyreSmoke);
    t.Field("Speed", &CutSceneAirPlane::Speed);
    t.Field("CutSceneUI", &CutSceneAirPlane::CutSceneUI);
    t.Field("characterAirplane", &CutSceneAirPlane::characterAirplane);
    t.Field("CutSceneCam", &CutSceneAirPlane::CutSceneCam);
    t.Field("CutSceneCam2", &CutSceneAirPlane::CutSceneCam2);
    t.Method("Skip", &CutSceneAirPlane::Skip);
}

void CutSceneAirPlane::OnActivated() {
    PlayIfRegistry(SoundsID::airplanesound);
    Show(At(Camera, 0), true);
    // Without a plane or first target the sound still plays and the first camera shows, but
    // TouchDown is not reached.
    if (Transform* to = At(targets, 0); AirPlane && to)
        Tweens::MoveTo(*AirPlane, to->Position(), Speed).WithEase(Ease::Linear).OnDone([this] {
            TouchDown();
        });
}

void CutSceneAirPlane::TouchDown() {
    SilenceIfRegistry({SoundsID::airplanesound});
    PlayIfRegistry(SoundsID::landing);
    ShowSmoke(true);
    // The 1.4 s shake fits within the 2 s roll, so it is over before RollOut hides this camera.
    if (SceneObject* camera = At(Camera, 0))
        Tweens::Shake(camera->transform(), kTouchDownShake, kShakeSeconds, 10, 1).WithEase(Ease::Linear);
    if (Transform* to = At(targets, 1); AirPlane && to)
        Tweens::MoveTo(*AirPlane, to->Position(), kRollSeconds).WithEase(Ease::Linear).OnDone([this] {
            RollOut();
        });
}

void CutSceneAirPlane::RollOut() {
    // The second camera is shown before the first is hidden, so the view is not left without a
    // camera between the two calls.
    Show(At(Camera, 1), true);
    Show(At(Camera, 0), false);
    // The smoke is cleared only when this move ends; without a third target it stays until Skip.
    if (Transform* to = At(targets, 2); AirPlane && to)
        Tweens::MoveTo(*AirPlane, to->Position(), kRollOutSeconds).WithEase(Ease::Linear).OnDone([this] {
            SilenceIfRegistry({SoundsID::landing});
            ShowSmoke(false);
        });
}

void CutSceneAirPlane::ShowSmoke(bool shown) {
    for (int k = 0; k < 2; ++k) Show(At(TyreSmoke, k), shown);
}

void CutSceneAirPlane::Skip() {
    GameManager* game = GameManager::instance.Get();
    // Once the level is spawned, by the door or an earlier press, a skip must not start it again
    // or move the plane.
    if (!game || game->islevelSpawned) return;
    SilenceIfRegistry({SoundsID::airplanesound, SoundsID::landing});
    // The running move has to stop before the plane is placed, or it would keep pulling the plane
    // back to its own path.
    if (AirPlane) Tweens::StopAllOf(*AirPlane, true);
    ShowSmoke(false);
    // A move of zero seconds puts the plane where the full landing would have left it, whichever
    // step was cut.
    if (Transform* to = At(targets, 2); AirPlane && to)
        Tweens::MoveTo(*AirPlane, to->Position(), 0).WithEase(Ease::Linear);
    game->InitGamePlay();
    for (const Handle<SceneObject>& hidden : {CutSceneUI, characterAirplane, CutSceneCam, CutSceneCam2})
        Show(hidden.Get(), false);
}

}  // namespace bw::game
