#pragma once
// The wheel rays of one car: the nearest solid surface below each wheel, looking past the car's
// own chassis and past trigger volumes (which push nothing, so a wheel must not stand on them).
//
// A car's four rays of a step lie in one small box under it, so the things they may meet are
// gathered once per step (one box query of the broadphase) and each ray tests only those, instead
// of each ray walking the whole broadphase tree.
#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>
#include <LinearMath/btAlignedObjectArray.h>

class btCollisionObject;
class btCollisionWorld;

namespace bw {

class ChassisRaycaster final : public btVehicleRaycaster {
public:
    ChassisRaycaster(btCollisionWorld& world, const btCollisionObject& chassis)
        : world_(world), chassis_(chassis) {}

    /// Gathers what the rays cast until `Forget` may meet: everything whose bounding box touches
    /// the box from `boxMin` to `boxMax`, which must hold every such ray.
    void GatherWithin(const btVector3& boxMin, const btVector3& boxMax);
    /// Rays go through the whole broadphase again.
    void Forget();

    /// The object hit (only tested for null by the vehicle), or null when the ray meets nothing.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
    bool gathered_ = false;
    btAlignedObjectArray<const btCollisionObject*> candidates_;
};

}  // namespace bw
