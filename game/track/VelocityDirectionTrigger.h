#pragma once
// A landing launch: the first time the player's car enters, it is thrown straight at movePoint at
// `magnitude` metres per second. Later entries do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class VelocityDirectionTrigger final : public Behaviour, public TriggerListener {
public:
    /// Closer to movePoint than this, the car is stopped instead of thrown.
    static constexpr float kSamePointMetres = 0.00001f;

    Handle<Transform> movePoint;  // where the car is thrown to
    float magnitude = 45;         // m/s
    bool oncetriggerd = false;    // set by the first launch

    static void Describe(FieldTable<VelocityDirectionTrigger>& t) {
        t.Field("movePoint", &VelocityDirectionTrigger::movePoint);
        t.Field("magnitude", &VelocityDirectionTrigger::magnitude);
        t.Field("oncetriggerd", &VelocityDirectionTrigger::oncetriggerd);
    }

    /// Sets the current player car's velocity to `metresPerSecond` along the line from the car to
    /// `target`; nothing without a gameplay controller or a car body.
    static void LaunchCurrentCarTowards(Vec3 target, float metresPerSecond);

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
