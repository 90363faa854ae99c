#include "engine/physics/bullet/BulletWorld.h"

namespace bw {
namespace {

int MaskOf(CollisionGroup group) {
    constexpr int kEverything = -1;
    switch (group) {
        case kStaticSolid:
            return kDynamicSolid | kMovingTrigger;
        case kKinematicSolid:
            return kDynamicSolid | kStaticTrigger | kMovingTrigger;
        case kStaticTrigger:
            return kDynamicSolid | kKinematicSolid | kMovingTrigger;
        case kDynamicSolid:
        case kMovingTrigger:
            return kEverything;
    }
    return kEverything;
}

bool IsTrigger(const btCollisionObject& object) {
    return object.getInternalType() == btCollisionObject::CO_GHOST_OBJECT;
}

}  // namespace

bool BulletWorld::TriggerAwareDispatcher::needsCollision(const btCollisionObject* a,
                                                         const btCollisionObject* b) {
    // A trigger hears a sleeping body too: a parked car stays inside its parking bay.
    if (triggerPass) return a->checkCollideWith(b) && b->checkCollideWith(a);
    if (IsTrigger(*a) || IsTrigger(*b)) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

btDefaultCollisionConstructionInfo BulletWorld::PoolSizes() {
    // Bullet keeps room for 4,096 touching pairs and their algorithms ready at start, 4.5 MB
    // written before the first step; a level has a few hundred. Past the pools Bullet allocates
    // each one on its own, with the same results.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 1024;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return sizes;
}

BulletWorld::BulletWorld() {
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    // Sleeping and static objects keep their bounding boxes; whoever moves one refreshes it.
    dynamics_.setForceUpdateAllAabbs(false);
    // A box or hull meeting a mesh triangle gets several points at once (Bullet probes slightly
    // turned copies of it), so it lands flat instead of tipping over a single first point. Round
    // shapes keep their one point: turned copies of a sphere would only scatter it.
    multipointOnTriangles_.m_numPerturbationIterations = 3;
    multipointOnTriangles_.m_minimumPointsPerturbationThreshold = 3;
    for (int shape : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE})
        dispatcher_.registerCollisionCreateFunc(shape, TRIANGLE_SHAPE_PROXYTYPE, &multipointOnTriangles_);
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(btCollisionObject& object, CollisionGroup group) {
    dynamics_.addCollisionObject(&object, group, MaskOf(group));
}

void BulletWorld::Add(btRigidBody& body, CollisionGroup group) {
    dynamics_.addRigidBody(&body, group, MaskOf(group));
}

void BulletWorld::Remove(btCollisionObject& object) {
    dynamics_.removeCollisionObject(&object);
}

void BulletWorld::Step(float seconds) {
    dynamics_.stepSimulation(seconds, 0);
}

void BulletWorld::RefreshOverlaps() {
    broadphase_.calculateOverlappingPairs(&dispatcher_);
}

void BulletWorld::DispatchTriggerPair(btBroadphasePair& pair) {
    dispatcher_.triggerPass = true;
    dispatcher_.getNearCallback()(pair, dispatcher_, dynamics_.getDispatchInfo());
    dispatcher_.triggerPass = false;
}

}  // namespace bw
