/*
 * Reaches the car through the game manager and gives one warning whether the manager or its car is
 * absent. The pointer is borrowed, and the rigs keep it in a Handle.
 */
#include "game/cameras/CurrentCar.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

Transform* CurrentCarTransform(std::string_view rig) {
    const GameManager* game = GameManager::instance.Get();
    VehicleController* car = game ? game->carControl.Get() : nullptr;
    if (!car) {
        Log::Warning(std::string(rig) + ": no current car to watch; keeping the authored target");
        return nullptr;
    }
    return &car->transform();
}

}  // namespace bw::game
