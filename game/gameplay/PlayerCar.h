#pragma once
// On every car template. Burns a picked-up nitro, and reacts to the volumes the car drives into:
// nitro pickups, the finish (computer cars stop there), save points and the catch volumes under
// stunts that put the car back at the last save point.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace bw {
class VehicleController;
}

namespace bw::game {

class SpeedParticles;

class PlayerCar final : public Behaviour, public TriggerListener {
public:
    static constexpr float kPickupSpeedFactor = 1.3f;
    static constexpr float kNitroNeededToBoost = 5;

    Handle<VehicleController> carController;  // working: the car's own controller
    bool nosPicked = false;                   // working: a nitro pickup is being burnt
    bool aiPlayer = false;                    // a computer-driven car
    Handle<Transform> savePoint;              // working: the last save point passed
    Handle<SpeedParticles> speedParticles;    // working: the car's own effects
    int savePointResets = 0;                  // working: times a catch volume put the car back

    static void Describe(FieldTable<PlayerCar>& t) { t.Field("aiPlayer", &PlayerCar::aiPlayer); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEntered(const TriggerContact& contact) override;

private:
    void PickUpNitro(const TriggerContact& contact);
    void ResetToSavePoint();
    static bool LevelFailed();
};

}  // namespace bw::game
