#pragma once
// A flip ramp. Every entry of the player's car starts the car's stunt roll (unless fliptype is
// None) and, when movePoint is set, throws the car towards it. The volume stays active.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"
#include "game/track/FlipType.h"

namespace bw::game {

class FlipTrigger final : public Behaviour, public TriggerListener {
public:
    FlipType fliptype = FlipType::None;
    float duration = 5;              // seconds of the roll
    Handle<Transform> movePoint;     // the landing point; empty: no launch
    float velocityMagnitude = 20;    // m/s of the launch
    bool resetCameraFollow = false;  // whether the camera is brought back after the roll
    float resetTime = 3;             // seconds before the camera returns, and of the return

    static void Describe(FieldTable<FlipTrigger>& t) {
        t.Field("fliptype", &FlipTrigger::fliptype);
        t.Field("duration", &FlipTrigger::duration);
        t.Field("movePoint", &FlipTrigger::movePoint);
        t.Field("velocityMagnitude", &FlipTrigger::velocityMagnitude);
        t.Field("resetCameraFollow", &FlipTrigger::resetCameraFollow);
        t.Field("resetTime", &FlipTrigger::resetTime);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;

private:
    void FlipCurrentCar() const;
};

}  // namespace bw::game
