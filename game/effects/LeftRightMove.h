#pragma once
// An object swaying about where it started, each axis on a sine of the game time, and drifting
// along its own right direction by one physics step's time.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vec3.h"

namespace bw::game {

class LeftRightMove final : public Behaviour {
public:
    float delta = 1.5f;                        // metres of sway
    float Xspeed = 0, Yspeed = 0, Zspeed = 0;  // radians per second of game time
    Vec3 startPos;                             // working: where it started

    static void Describe(FieldTable<LeftRightMove>& t) {
        t.Field("delta", &LeftRightMove::delta);
        t.Field("Xspeed", &LeftRightMove::Xspeed);
        t.Field("Yspeed", &LeftRightMove::Yspeed);
        t.Field("Zspeed", &LeftRightMove::Zspeed);
    }

protected:
    void OnFirstFrame() override { startPos = transform().Position(); }
    void OnPhysicsStep() override;
};

}  // namespace bw::game
