#include "game/track/SeaSurfaceTrigger.h"

#include "engine/physics/PhysicsWorld.h"

namespace bw::game {

void SeaSurfaceTrigger::OnTriggerEntered(const TriggerContact& contact) {
    if (contact.other.tag == "Player") PhysicsWorld::Of(engine()).SetGravity(kUnderwaterGravity);
}

}  // namespace bw::game
