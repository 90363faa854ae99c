/*
 * Gathers the registration calls of the engine and game modules behind two functions. The runner
 * calls both, engine first, before it loads a scene, because scene documents can only name
 * behaviour types that are registered by then. Neither function keeps state or reports a result.
 */
#include "game/app/RegisterBehaviours.h"

#include "engine/audio/RegisterAudioBehaviours.h"
#include "engine/character/RegisterCharacterBehaviours.h"
#include "engine/nav/RegisterNavBehaviours.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "engine/render/RegisterRenderBehaviours.h"
#include "engine/ui/RegisterUiBehaviours.h"
#include "engine/vehicle/RegisterVehicleBehaviours.h"
#include "game/ads/RegisterAdsBehaviours.h"
#include "game/audio/RegisterAudioManagerBehaviours.h"
#include "game/cameras/RegisterCameraBehaviours.h"
#include "game/cutscenes/RegisterCutsceneBehaviours.h"
#include "game/drivers/RegisterDriversBehaviours.h"
#include "game/effects/RegisterEffectsBehaviours.h"
#include "game/gameplay/RegisterGameplayBehaviours.h"
#include "game/garage/RegisterGarageBehaviours.h"
#include "game/hud/RegisterHudBehaviours.h"
#include "game/menus/RegisterMenuBehaviours.h"
#include "game/promotions/RegisterPromotionBehaviours.h"
#include "game/quality/RegisterQualityBehaviours.h"
#include "game/race/RegisterRaceBehaviours.h"
#include "game/state/RegisterStateBehaviours.h"
#include "game/track/RegisterTrackBehaviours.h"

namespace bw::game {

// Covers the modules under engine/ and nothing from the game, so it can be called on its own where
// only engine types are needed.
void RegisterEngineBehaviours() {
    RegisterPhysicsBehaviours();
    RegisterAudioBehaviours();
    RegisterRenderBehaviours();
    RegisterUiBehaviours();
    RegisterNavBehaviours();
    RegisterCharacterBehaviours();
    RegisterVehicleBehaviours();
}

// Covers the modules under game/. A new game module needs both its include above and its call
// here; without the call it still compiles, but documents cannot name its types.
void RegisterGameBehaviours() {
    RegisterStateBehaviours();
    RegisterAudioManagerBehaviours();
    RegisterAdsBehaviours();
    RegisterMenuBehaviours();
    RegisterGameplayBehaviours();
    RegisterTrackBehaviours();
    RegisterRaceBehaviours();
    RegisterCameraBehaviours();
    RegisterEffectsBehaviours();
    RegisterQualityBehaviours();
    RegisterPromotionBehaviours();
    RegisterDriversBehaviours();
    RegisterCutsceneBehaviours();
    RegisterGarageBehaviours();
    RegisterHudBehaviours();
}

}  // namespace bw::game
