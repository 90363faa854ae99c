#pragma once
// The sea under the track. When the player's car falls in, gravity drops to 3.81 m/s² so the car
// sinks slowly; it stays so until the next gameplay scene sets it back. The water also holds the
// car back, so the wreck sinks where it went in instead of sailing on under the surface.
#include "engine/core/Behaviour.h"
#include "engine/core/math/Vec3.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class SeaSurfaceTrigger final : public Behaviour, public TriggerListener {
public:
    static constexpr Vec3 kUnderwaterGravity{0, -3.81f, 0};  // m/s²
    static constexpr float kWaterDamping = 0.8f;             // share of its speed a car loses per second

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
