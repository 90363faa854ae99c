/*
 * Reacts to the player's car alone: world gravity changes first, then the car's own damping if its
 * body still exists.
 */
#include "game/track/SeaSurfaceTrigger.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace bw::game {

void SeaSurfaceTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag != "Player") return;
    PhysicsWorld::Of(engine()).SetGravity(kUnderwaterGravity);
    if (RigidBody* car = contact.other.body.Get()) car->SetDamping(kWaterDamping, kWaterDamping);
}

}  // namespace bw::game
