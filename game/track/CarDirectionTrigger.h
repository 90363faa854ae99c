#pragma once
// A wrong-way check along a stretch of track. While the player's car stays in the volume, every
// updateInterval seconds the car's heading is compared with the volume's forward axis: against it
// the gameplay controller shows its wrong-way warning, along it the warning goes. Leaving the
// volume changes nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"
#include "engine/vehicle/VehicleController.h"

namespace bw::game {

class CarDirectionTrigger final : public Behaviour, public TriggerListener {
public:
    Handle<VehicleController> playerController;  // working: the player's car, taken on first contact
    Handle<Transform> mytransform;               // working: this volume's transform
    double updateCycle = 0;                      // working: game time of the next check, seconds
    float updateInterval = 0.5f;                 // seconds between checks

    static void Describe(FieldTable<CarDirectionTrigger>& t) {
        t.Field("updateInterval", &CarDirectionTrigger::updateInterval);
    }

protected:
    void OnFirstFrame() override;
    void OnTriggerStaying(const TriggerContact& contact) override;
};

}  // namespace bw::game
