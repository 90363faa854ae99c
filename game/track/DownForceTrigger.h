#pragma once
// Gives the player's car entering it a new down-force, kept after it leaves.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class DownForceTrigger final : public Behaviour, public TriggerListener {
public:
    float downForce = 50;  // N per m/s of speed, as the car's own setting

    static void Describe(FieldTable<DownForceTrigger>& t) {
        t.Field("downForce", &DownForceTrigger::downForce);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
