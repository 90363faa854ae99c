#pragma once
// The wheel rays of one car: the nearest solid surface below each wheel, looking past the car's
// own chassis and past trigger volumes (which push nothing, so a wheel must not stand on them).
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

class btCollisionObject;
class btCollisionWorld;

namespace bw {

class ChassisRaycaster final : public btVehicleRaycaster {
public:
    ChassisRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}

    /// The object hit (only tested for null by the vehicle), or null when the ray meets nothing.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace bw
