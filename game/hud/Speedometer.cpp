/*
 * Reads the current car's speed through GameManager each frame and rounds it.
 */
#include "game/hud/Speedometer.h"

#include <cmath>
#include <string>

#include "engine/ui/UiText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void Speedometer::OnFrame() {
    const GameManager* game = GameManager::instance.Get();
    const VehicleController* car = game ? game->carControl.Get() : nullptr;
    const int kmh = car ? int(std::lround(car->SpeedKmh())) : 0;
    // shownKmh_ starts at -1, so a first reading of 0, also used without a car, is still written.
    if (!speedText || kmh == shownKmh_) return;
    shownKmh_ = kmh;
    speedText->text = std::to_string(kmh);
}

}  // namespace bw::game
