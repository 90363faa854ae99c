/*
 * Makes the cutscene and scenery behaviours known to the component registry, one Register call per
 * type.
 */
#include "game/cutscenes/RegisterCutsceneBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/cutscenes/BeachBall.h"
#include "game/cutscenes/CanematicCameraShots.h"
#include "game/cutscenes/CinematicCameraEffect.h"
#include "game/cutscenes/CutScene2.h"
#include "game/cutscenes/CutScene3.h"
#include "game/cutscenes/CutSceneAirPlane.h"
#include "game/cutscenes/CutSceneCharacterController.h"
#include "game/cutscenes/MovingAero.h"

namespace bw::game {

// A behaviour added to this folder needs its own line here as well as its include. The calls share
// no data with one another, and the function itself keeps no state.
void RegisterCutsceneBehaviours() {
    ComponentRegistry::Register<CinematicCameraEffect>();
    ComponentRegistry::Register<CutScene2>();
    ComponentRegistry::Register<CutScene3>();
    ComponentRegistry::Register<CutSceneAirPlane>();
    ComponentRegistry::Register<CanematicCameraShots>();
    ComponentRegistry::Register<CutSceneCharacterController>();
    ComponentRegistry::Register<MovingAero>();
    ComponentRegistry::Register<BeachBall>();
}

}  // namespace bw::game
