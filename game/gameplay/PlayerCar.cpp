/*
 * Turns the volumes a car enters into effects on that car. Trigger contacts pick the reaction by
 * tag: a nitro pickup sets nosPicked, which OnFrame then turns into boost input frame by frame,
 * while a save point is remembered for a later reset. The handles to the controller and the
 * particles are filled on the first frame and tested before use.
 */
#include "game/gameplay/PlayerCar.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/CarCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"
#include "game/track/NOSCylinder.h"
#include "game/track/SpeedParticles.h"

namespace bw::game {

void PlayerCar::OnFirstFrame() {
    carController = object().Get<VehicleController>();
    speedParticles = object().Get<SpeedParticles>();
}

void PlayerCar::OnFrame() {
    // The amount must stay above 5: at exactly 5 the burn ends, and another pickup has to set
    // nosPicked before boosting resumes.
    if (carController && carController->nitroAmount > kNitroNeededToBoost && nosPicked) {
        carController->boostInput = 1;
    } else {
        nosPicked = false;
    }
}

void PlayerCar::OnTriggerEntered(const TriggerContact& contact) {
    const std::string& tag = contact.other.tag;
    if (tag == "AutoBoost" && !aiPlayer) {
        PickUpNitro(contact);
    } else if (tag == "Finish") {
        if (aiPlayer && carController) carController->SetEnabled(false);
    } else if (tag == "SavePoint") {
        // The volume's own transform is kept, so its position and rotation decide how the car is
        // put back.
        if (SceneObject* volume = contact.other.object.Get()) savePoint = &volume->transform();
    } else if (tag == "ResetCar" && savePoint && !LevelFailed()) {
        ResetToSavePoint();
    }
}

// A failed level shows its wreck where it failed: no catch volume takes it back any more.
bool PlayerCar::LevelFailed() {
    GameManager* game = GameManager::instance.Get();
    return game && game->levelFailed;
}

void PlayerCar::PickUpNitro(const TriggerContact& contact) {
    nosPicked = true;
    if (SceneObject* pickup = contact.other.object.Get())
        if (NOSCylinder* cylinder = pickup->Get<NOSCylinder>()) cylinder->PlayerNOSHitPartiles();
    // Scales the whole velocity and keeps its direction: 20 m/s becomes 26.
    if (RigidBody* body = carController ? carController->Body() : nullptr)
        body->SetVelocityMetresPerSecond(body->VelocityMetresPerSecond() * kPickupSpeedFactor);
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(SoundsID::Purchased);
    if (speedParticles) speedParticles->PlayNos(true);
}

void PlayerCar::ResetToSavePoint() {
    ++savePointResets;
    // A car without a controller still resets through the body on its own object.
    RigidBody* body = carController ? carController->Body() : object().Get<RigidBody>();
    if (body) {
        // Kinematic while it is moved; it turns dynamic again only after both velocities are zero,
        // so it starts from rest.
        body->SetMotion(BodyMotion::Kinematic);
        body->SetPose(savePoint->Position(), savePoint->Rotation());
        // A teleport keeps the velocity: the car would arrive still falling.
        body->SetVelocityMetresPerSecond({});
        body->SetAngularVelocityRadiansPerSecond({});
        body->SetMotion(BodyMotion::Dynamic);
    }
    if (GameManager* game = GameManager::instance.Get(); game && game->carCamera)
        game->carCamera->CustomeResetCamera(0);
}

}  // namespace bw::game
