/*
 * Makes the gameplay behaviours known to the component registry, with one call for each type. The
 * headers are included because each class is a template argument of Register.
 */
#include "game/gameplay/RegisterGameplayBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/gameplay/CarAreaTrigger.h"
#include "game/gameplay/DrivingButtonPress.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelComplete.h"
#include "game/gameplay/LevelFailedPanel.h"
#include "game/gameplay/LevelScript.h"
#include "game/gameplay/LoadingBar.h"
#include "game/gameplay/ParkingHandler.h"
#include "game/gameplay/PausePanel.h"
#include "game/gameplay/PlayerCar.h"

namespace bw::game {

// A behaviour added to the gameplay code needs its own line here before a scene or template can
// name it.
void RegisterGameplayBehaviours() {
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<LevelScript>();
    ComponentRegistry::Register<CarAreaTrigger>();
    ComponentRegistry::Register<PlayerCar>();
    ComponentRegistry::Register<ParkingHandler>();
    ComponentRegistry::Register<DrivingButtonPress>();
    ComponentRegistry::Register<LevelComplete>();
    ComponentRegistry::Register<LevelFailedPanel>();
    ComponentRegistry::Register<PausePanel>();
    ComponentRegistry::Register<LoadingBar>();
}

}  // namespace bw::game
