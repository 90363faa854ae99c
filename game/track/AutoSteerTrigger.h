#pragma once
// Switches the steering assist of the player's car on along this volume's way-points. Only a
// volume of type AutoSteerOn acts, once: at the first car entering it hides itself for the rest
// of the level.
#include "engine/core/Handle.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "game/track/OnTrigger.h"

namespace bw::game {

class AutoSteerTrigger final : public OnTrigger {
public:
    Handle<AiWaypointPath> waypoints;  // the ordered points the assist steers along

    static void Describe(FieldTable<AutoSteerTrigger>& t) {
        DescribeTriggerType(t);
        t.Field("waypoints", &AutoSteerTrigger::waypoints);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
