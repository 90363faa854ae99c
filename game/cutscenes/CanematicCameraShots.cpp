/*
 * Runs the camera as a chain of tweens in which the end of each move starts the next shot. The end
 * of shot 0 also forks a second chain, the door's turn and then the hand-over to the level. The
 * two chains do not wait for each other, so the level can start while the camera is still moving.
 * A missing camera or target ends the camera chain, and if that happens at shot 0 neither the
 * figures nor the door start.
 */
#include "game/cutscenes/CanematicCameraShots.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/cutscenes/CutSceneCharacterController.h"
#include "game/cutscenes/IntroSounds.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

constexpr Vec3 kDoorOpenDegrees{0, 0, -97};
constexpr int kLastShot = 3;

}  // namespace

void CanematicCameraShots::Describe(FieldTable<CanematicCameraShots>& t) {
    t.Field("targets", &CanematicCameraShots::targets);
    t.Field("Camera", &CanematicCameraShots::Camera);
    t.Field("Speed", &CanematicCameraShots::Speed);
    t.Field("RotationSpeed", &CanematicCameraShots::RotationSpeed);
    t.Field("isDoor", &CanematicCameraShots::isDoor);
    t.Field("isCharacters", &CanematicCameraShots::isCharacters);
    t.Field("Door", &CanematicCameraShots::Door);
    t.Field("cc", &CanematicCameraShots::cc);
    t.Field("CutSceneCam", &CanematicCameraShots::CutSceneCam);
    t.Field("characterAirplane", &CanematicCameraShots::characterAirplane);
    t.Field("CutSceneUI", &CanematicCameraShots::CutSceneUI);
}

void CanematicCameraShots::OnActivated() {
    Shot(0);
}

void CanematicCameraShots::Shot(int shot) {
    // A short list gives null instead of a read past its end: with two targets, shots 0 and 1 play
    // and Shot(2) returns at once.
    Transform* target = shot < int(targets.size()) ? targets[size_t(shot)].Get() : nullptr;
    if (!Camera || !target) return;
    Tweens::RotateLocalTo(*Camera, target->LocalEuler(), RotationSpeed);
    // Only the move carries the continuation, so Speed alone sets the length of a shot; with a
    // longer RotationSpeed the old turn is still running when the next one starts.
    Tweens::MoveLocalTo(*Camera, target->LocalPosition(), Speed).WithEase(Ease::Linear).OnDone([this, shot] {
        if (shot == 0) {
            if (isCharacters)
                for (const auto& figure : cc)
                    if (figure) figure->SetEnabled(true);
            if (isDoor && Door)
                Tweens::RotateLocalTo(*Door, kDoorOpenDegrees, kDoorSeconds)
                    .WithEase(Ease::Linear)
                    .OnDone([this] { DoorOpened(); });
        }
        // Shots 0, 1 and 2 go on to the next; shot 3 ends the chain.
        if (shot < kLastShot) Shot(shot + 1);
    });
}

void CanematicCameraShots::DoorOpened() {
    GameManager* game = GameManager::instance.Get();
    // The level may have been started by a skip while the door was still turning; the flag then
    // prevents a second InitGamePlay.
    if (!game || game->islevelSpawned) return;
    SilenceIfRegistry({SoundsID::landing});
    if (CutSceneUI) CutSceneUI->SetActive(false);
    game->InitGamePlay();
    if (characterAirplane) characterAirplane->SetActive(false);
    if (CutSceneCam) CutSceneCam->SetActive(false);
}

}  // namespace bw::game
