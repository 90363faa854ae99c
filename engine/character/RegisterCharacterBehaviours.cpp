#include "engine/character/RegisterCharacterBehaviours.h"

#include "engine/character/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace bw {

void RegisterCharacterBehaviours() {
    ComponentRegistry::Register<Animator>();
}

}  // namespace bw
