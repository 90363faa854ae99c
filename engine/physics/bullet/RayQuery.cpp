#include "engine/physics/bullet/RayQuery.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletLink.h"
#include "engine/physics/bullet/BulletMath.h"

namespace bw {
namespace {

// Like Bullet's closest-hit callback, but it asks each collider (a body's parts one by one) whether
// the filter takes it, and keeps looking past those it does not.
class ClosestAllowedHit final : public btCollisionWorld::RayResultCallback {
public:
    explicit ClosestAllowedHit(const RayFilter& filter) : filter_(filter) {}

    Collider* collider = nullptr;
    btVector3 normalWorld;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Broadphase groups are for contacts; rays choose by layer and trigger flag instead.
        const Collider* standalone =
            ColliderAt(*static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        return !standalone || Allows(*standalone);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a body's compound shape Bullet reports the child's index as the triangle index.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* hit = ColliderAt(*result.m_collisionObject, child);
        if (!hit || !Allows(*hit)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = hit;
        normalWorld = normalInWorldSpace
                          ? result.m_hitNormalLocal
                          : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

private:
    bool Allows(const Collider& c) const {
        if (filter_.ignoreTriggers && c.IsTrigger()) return false;
        return (filter_.layerMask >> c.Layer()) & 1u;
    }

    const RayFilter& filter_;
};

}  // namespace

std::optional<RayHit> CastRay(btCollisionWorld& world, Vec3 origin, Vec3 direction, float maxDistanceMetres,
                              const RayFilter& filter) {
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + direction * maxDistanceMetres);
    ClosestAllowedHit closest(filter);
    world.rayTest(from, to, closest);
    if (!closest.collider) return std::nullopt;
    float distance = float(closest.m_closestHitFraction) * maxDistanceMetres;
    return RayHit{origin + direction * distance,
                  FromBullet(closest.normalWorld).Normalized(),
                  distance,
                  closest.collider,
                  &closest.collider->object(),
                  closest.collider->AttachedBody()};
}

}  // namespace bw
