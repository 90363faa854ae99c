#pragma once
// Scenery: beach balls that rest until the player's car drives into this volume, then fall to
// physics (their bodies stop being kinematic) for good.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/physics/TriggerListener.h"

namespace bw {
class SceneObject;
}

namespace bw::game {

class BeachBall final : public Behaviour, public TriggerListener {
public:
    std::vector<Handle<SceneObject>> balls;  // each with a rigid body

    static void Describe(FieldTable<BeachBall>& t) { t.Field("balls", &BeachBall::balls); }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
