/*
 * Wakes the listed balls when something tagged Player enters; empty handles and objects without a
 * rigid body are skipped, and a repeat entry sets the same motion again.
 */
#include "game/cutscenes/BeachBall.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace bw::game {

void BeachBall::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag != "Player") return;
    for (const Handle<SceneObject>& ball : balls)
        if (RigidBody* body = ball ? ball->Get<RigidBody>() : nullptr) body->SetMotion(BodyMotion::Dynamic);
}

}  // namespace bw::game
