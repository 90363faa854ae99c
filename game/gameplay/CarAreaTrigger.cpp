#include "game/gameplay/CarAreaTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/vehicle/VehicleController.h"
#include "game/drivers/CharcterSelection.h"
#include "game/drivers/NavAgentRootMotion.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {
namespace {

CharcterSelection* Selection() {
    GameManager* game = GameManager::instance.Get();
    return game ? game->charcterSelection.Get() : nullptr;
}

SceneObject* DriveButton() {
    CharcterSelection* selection = Selection();
    return selection ? selection->driveButton.Get() : nullptr;
}

}  // namespace

void CarAreaTrigger::OnTriggerEntered(const TriggerContact& contact) {
    MakeThisCarCurrent(contact);
}

// A figure that stays while the drive button is down (it left another car's area meanwhile)
// chooses this car again.
void CarAreaTrigger::OnTriggerStaying(const TriggerContact& contact) {
    const SceneObject* button = DriveButton();
    if (!button || !button->ActiveSelf()) MakeThisCarCurrent(contact);
}

void CarAreaTrigger::OnTriggerLeft(const TriggerContact& contact) {
    if (contact.other.tag != kDriverTag) return;
    if (SceneObject* button = DriveButton()) button->SetActive(false);
}

// Once the figure walks by itself to the car chosen, the areas it crosses on the way change nothing:
// it would otherwise sit down at one car while another is handed over.
void CarAreaTrigger::MakeThisCarCurrent(const TriggerContact& contact) {
    // An area whose car did not come (a bad car id) has nothing to board.
    if (contact.other.tag != kDriverTag || !carcontroller) return;
    if (const CharcterSelection* selection = Selection(); selection && selection->isdriveButtonPressed)
        return;
    const SceneObject* figure = contact.other.object.Get();
    if (NavAgentRootMotion* walk = figure ? figure->GetInParent<NavAgentRootMotion>() : nullptr)
        walk->destinatoin = sitingAreaTrigger;
    GameManager* game = GameManager::instance.Get();
    if (game) game->MakeCurrent(carcontroller.Get());
    if (SceneObject* button = DriveButton()) button->SetActive(true);
}

}  // namespace bw::game
