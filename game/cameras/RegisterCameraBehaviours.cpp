/*
 * Registers the camera rigs and model spinners with the engine, one call for each type. A new
 * behaviour of this kind needs its own include and Register line here before a document can name
 * it.
 */
#include "game/cameras/RegisterCameraBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/cameras/AutoAndFreeRotation.h"
#include "game/cameras/AutoRotation.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/CameraLookAt.h"
#include "game/cameras/CameraOrbit.h"
#include "game/cameras/SwipeToRotate.h"

namespace bw::game {

void RegisterCameraBehaviours() {
    ComponentRegistry::Register<CameraFollow>();
    ComponentRegistry::Register<CameraOrbit>();
    ComponentRegistry::Register<CameraLookAt>();
    ComponentRegistry::Register<AutoRotation>();
    ComponentRegistry::Register<AutoAndFreeRotation>();
    ComponentRegistry::Register<SwipeToRotate>();
}

}  // namespace bw::game
