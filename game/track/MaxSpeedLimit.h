#pragma once
// A speed cap: the player's car entering it gets maxSpeedLimit as its top speed, and keeps it
// after leaving until another cap changes it. The volume's mesh is only for authoring: it is
// hidden when the volume starts.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class MaxSpeedLimit final : public Behaviour, public TriggerListener {
public:
    float maxSpeedLimit = 50;  // km/h, the cap set on the player's car

    static void Describe(FieldTable<MaxSpeedLimit>& t) {
        t.Field("maxSpeedLimit", &MaxSpeedLimit::maxSpeedLimit);
    }

protected:
    void OnFirstFrame() override;
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
