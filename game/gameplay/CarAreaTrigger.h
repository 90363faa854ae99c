#pragma once
// The volume around a car spawn point. A driver figure walking into it makes the car spawned here
// the current car, sends the figure's automatic walk to this car's seat volume and shows the drive
// button; leaving hides the button.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace bw {
class VehicleController;
}

namespace bw::game {

class CarAreaTrigger final : public Behaviour, public TriggerListener {
public:
    static constexpr const char* kDriverTag = "Humanoids";

    Handle<Transform> sitingAreaTrigger;      // the seat volume at the door of this car
    Handle<VehicleController> carcontroller;  // working: the car spawned here
    Handle<Transform> spawnPos;               // where the car is placed

    static void Describe(FieldTable<CarAreaTrigger>& t) {
        t.Field("sitingAreaTrigger", &CarAreaTrigger::sitingAreaTrigger);
        t.Field("spawnPos", &CarAreaTrigger::spawnPos);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
    void OnTriggerStaying(const TriggerContact& contact) override;
    void OnTriggerLeft(const TriggerContact& contact) override;

private:
    void MakeThisCarCurrent(const TriggerContact& contact);
};

}  // namespace bw::game
