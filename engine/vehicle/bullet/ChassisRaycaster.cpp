#include "engine/vehicle/bullet/ChassisRaycaster.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace bw {
namespace {

class ClosestGroundHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestGroundHit(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : ClosestRayResultCallback(from, to), chassis_(chassis) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != &chassis_ && object->hasContactResponse();
    }

private:
    const btCollisionObject& chassis_;
};

}  // namespace

void* ChassisRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    ClosestGroundHit hit(from, to, chassis_);
    world_.rayTest(from, to, hit);
    if (!hit.hasHit()) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btCollisionObject*>(hit.m_collisionObject);
}

}  // namespace bw
