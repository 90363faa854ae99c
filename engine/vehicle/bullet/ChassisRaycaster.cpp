/*
 * Answers Bullet's wheel rays with the nearest solid hit that is not the car itself. After
 * GatherWithin, castRay tests only the collected candidates; otherwise it sends the ray through
 * the whole world. Both ways filter with IsGround and narrow one ClosestGroundHit, so they agree
 * on what counts as ground. The candidates are raw pointers, so no object may be removed between
 * GatherWithin and Forget.
 */
#include "engine/vehicle/bullet/ChassisRaycaster.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btAabbUtil2.h>

namespace bw {
namespace {

bool IsGround(const btCollisionObject& object, const btCollisionObject& chassis) {
    return &object != &chassis && object.hasContactResponse();
}

class ClosestGroundHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestGroundHit(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
        : ClosestRayResultCallback(from, to), chassis_(chassis) {}

    // Asked by rayTest before it tests a shape. It replaces the base class's check of collision
    // groups and masks, which therefore play no part here.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsGround(*static_cast<const btCollisionObject*>(proxy->m_clientObject), chassis_);
    }

private:
    const btCollisionObject& chassis_;
};

class CandidateCollector final : public btBroadphaseAabbCallback {
public:
    explicit CandidateCollector(btAlignedObjectArray<const btCollisionObject*>& into) : into_(into) {}

    // Nothing is filtered here: the chassis and triggers may be collected too, and castRay skips
    // them.
    bool process(const btBroadphaseProxy* proxy) override {
        into_.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    btAlignedObjectArray<const btCollisionObject*>& into_;
};

}  // namespace

void ChassisRaycaster::GatherWithin(const btVector3& boxMin, const btVector3& boxMax) {
    candidates_.resize(0);
    CandidateCollector collector(candidates_);
    world_.getBroadphase()->aabbTest(boxMin, boxMax, collector);
    // Set even when nothing was found, so castRay then reports a miss instead of searching the
    // world.
    gathered_ = true;
}

void ChassisRaycaster::Forget() {
    gathered_ = false;
    candidates_.resize(0);
}

void* ChassisRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    ClosestGroundHit hit(from, to, chassis_);
    if (!gathered_) {
        world_.rayTest(from, to, hit);
    } else {
        // What the broadphase's own ray walk does for each thing whose box the ray crosses.
        btTransform fromPose, toPose;
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
        // Each hit lowers m_closestHitFraction, so a later candidate counts only if it is nearer;
        // at 0 nothing can be.
        for (int i = 0; i < candidates_.size() && hit.m_closestHitFraction > 0; ++i) {
            const btCollisionObject& object = *candidates_[i];
            const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
            btScalar entry = 1;
            btVector3 normal;
            // rayTestSingle does not ask needsCollision, so the filter must be repeated here.
            if (!IsGround(object, chassis_) ||
                !btRayAabb(from, to, proxy.m_aabbMin, proxy.m_aabbMax, entry, normal))
                continue;
            btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(&object),
                                            object.getCollisionShape(), object.getWorldTransform(), hit);
        }
    }
    if (!hit.hasHit()) return nullptr;
    result.m_hitPointInWorld = hit.m_hitPointWorld;
    result.m_hitNormalInWorld = hit.m_hitNormalWorld.normalized();
    result.m_distFraction = hit.m_closestHitFraction;
    return const_cast<btCollisionObject*>(hit.m_collisionObject);
}

}  // namespace bw
