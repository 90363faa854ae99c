#include "game/gameplay/CarAreaTrigger.h"

#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CarAreaTrigger::OnTriggerEntered(const TriggerContact& contact) { MakeThisCarCurrent(contact); }

// The driver selection's drive button is never up yet, so a figure standing in the area keeps
// choosing this car.
void CarAreaTrigger::OnTriggerStaying(const TriggerContact& contact) { MakeThisCarCurrent(contact); }

void CarAreaTrigger::MakeThisCarCurrent(const TriggerContact& contact) {
    if (contact.other.tag != kDriverTag) return;
    if (GameManager* game = GameManager::instance.Get()) game->MakeCurrent(carcontroller.Get());
}

}  // namespace bw::game
