/*
 * Makes the track's component types known to the engine's ComponentRegistry, one call per type.
 * Register takes the class as a template argument, which is why every type's header is included
 * here.
 */
#include "game/track/RegisterTrackBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/track/AutoSteerTrigger.h"
#include "game/track/CameraDrowning.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "game/track/CarDirectionTrigger.h"
#include "game/track/CarFlip.h"
#include "game/track/CoinsCollection.h"
#include "game/track/DownForceTrigger.h"
#include "game/track/FinishPointTrigger.h"
#include "game/track/FlipTrigger.h"
#include "game/track/LevelSky.h"
#include "game/track/MaxSpeedLimit.h"
#include "game/track/MoveTowardPositionTrigger.h"
#include "game/track/NOSCylinder.h"
#include "game/track/OnTrigger.h"
#include "game/track/SeaSurfaceTrigger.h"
#include "game/track/SideCameraView.h"
#include "game/track/SlopAngleTrigger.h"
#include "game/track/SpeedParticles.h"
#include "game/track/VelocityDirectionTrigger.h"

namespace bw::game {

// A new track behaviour needs both its include above and its own call here.
void RegisterTrackBehaviours() {
    ComponentRegistry::Register<NOSCylinder>();
    ComponentRegistry::Register<LevelSky>();
    ComponentRegistry::Register<SpeedParticles>();
    ComponentRegistry::Register<CarAutoSteeringAngle>();
    ComponentRegistry::Register<CarDirectionTrigger>();
    ComponentRegistry::Register<MoveTowardPositionTrigger>();
    ComponentRegistry::Register<VelocityDirectionTrigger>();
    ComponentRegistry::Register<DownForceTrigger>();
    // The base class is registered as well, because a plain OnTrigger is a working volume of its
    // own.
    ComponentRegistry::Register<OnTrigger>();
    ComponentRegistry::Register<SideCameraView>();
    ComponentRegistry::Register<AutoSteerTrigger>();
    // Deriving from OnTrigger does not replace registration: this type and FinishPointTrigger each
    // have their own call and their own Describe, which adds triggerType through
    // DescribeTriggerType.
    ComponentRegistry::Register<CoinsCollection>();
    ComponentRegistry::Register<FinishPointTrigger>();
    ComponentRegistry::Register<SlopAngleTrigger>();
    ComponentRegistry::Register<MaxSpeedLimit>();
    ComponentRegistry::Register<SeaSurfaceTrigger>();
    ComponentRegistry::Register<CameraDrowning>();
    // Belongs on a car rather than on a volume; FlipTrigger fetches it by type from the current
    // car.
    ComponentRegistry::Register<CarFlip>();
    ComponentRegistry::Register<FlipTrigger>();
}

}  // namespace bw::game
