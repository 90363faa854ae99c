#pragma once
// A nitro pickup on the track. Its trigger volume, tagged "AutoBoost", is what the player's car
// drives through; the car boosts itself and calls PlayerNOSHitPartiles, which swaps the bottles
// for the burst. The volume stays, so driving through again picks the nitro up again.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace bw::game {

class NOSCylinder final : public Behaviour {
public:
    Handle<SceneObject> nosParticles;  // the burst effect, authored inactive
    Handle<SceneObject> nosBottles;    // the visible bottles

    static void Describe(FieldTable<NOSCylinder>& t) {
        t.Field("nosParticles", &NOSCylinder::nosParticles);
        t.Field("nosBottles", &NOSCylinder::nosBottles);
        t.Method("PlayerNOSHitPartiles", &NOSCylinder::PlayerNOSHitPartiles);
    }

    /// Shows the burst and hides the bottles (each only when set).
    void PlayerNOSHitPartiles();
};

}  // namespace bw::game
