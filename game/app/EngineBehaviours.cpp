/*
 * Calls the registration function of each of the seven engine modules, in a fixed order.
 */
#include "game/app/EngineBehaviours.h"

#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/character/RegisterCharacterBehaviours.h"
#include "engine/nav/RegisterNavBehaviours.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "engine/render/RegisterRenderBehaviours.h"
#include "engine/ui/RegisterUiBehaviours.h"
#include "engine/vehicle/RegisterVehicleBehaviours.h"

namespace bw::game {

// A new engine module has to add its call here, or scene and template documents cannot name its
// behaviour types.
void RegisterEngineBehaviours() {
    RegisterPhysicsBehaviours();
    RegisterAudioBehaviours();
    RegisterRenderBehaviours();
    RegisterUiBehaviours();
    RegisterNavBehaviours();
    RegisterCharacterBehaviours();
    RegisterVehicleBehaviours();
}

}  // namespace bw::game
