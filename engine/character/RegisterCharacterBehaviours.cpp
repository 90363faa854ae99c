/*
 * Adds the character behaviour types to ComponentRegistry in one call. The list is written by
 * hand, so a further type needs its own include and Register line here.
 */
#include "engine/character/RegisterCharacterBehaviours.h"

#include "engine/character/Animator.h"
#include "engine/character/ChaseFollow.h"
#include "engine/character/HumanoidInput.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "engine/core/ComponentRegistry.h"

namespace bw {

void RegisterCharacterBehaviours() {
    ComponentRegistry::Register<Animator>();
    ComponentRegistry::Register<HumanoidMotor>();
    ComponentRegistry::Register<HumanoidInput>();
    ComponentRegistry::Register<OrbitLookRig>();
    ComponentRegistry::Register<ChaseFollow>();
}

}  // namespace bw
