#pragma once
// The Bullet side of the physics world: configuration, broadphase, dispatcher, solver and the
// dynamics world, wired for triggers (pair-caching ghosts tested after the step, at final poses).
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

namespace bw {

/// Broadphase groups. Statics never pair with statics or kinematics, kinematics not with each
/// other; a static trigger hears only moving things.
enum CollisionGroup : int {
    kStaticSolid = 1,
    kKinematicSolid = 2,
    kDynamicSolid = 4,
    kStaticTrigger = 8,
    kMovingTrigger = 16,  // a trigger that rides on a body
};

class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return dynamics_; }
    btCollisionDispatcher& Dispatcher() { return dispatcher_; }

    void Add(btCollisionObject& object, CollisionGroup group);
    void Add(btRigidBody& body, CollisionGroup group);
    void Remove(btCollisionObject& object);

    /// One step of exactly `seconds`, no substeps: the engine already steps at a fixed rate.
    void Step(float seconds);
    /// Broadphase pairs brought up to the bounding boxes after a step (SceneMirror::WriteObjects moves them).
    void RefreshOverlaps();
    /// Runs the narrow phase on one of a trigger's own pairs, at the current poses.
    void DispatchTriggerPair(btBroadphasePair& pair);

private:
    // Triggers are tested once, after the step; the step's own narrow phase skips them.
    class TriggerAwareDispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool triggerPass = false;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    static btDefaultCollisionConstructionInfo PoolSizes();

    btDefaultCollisionConfiguration configuration_{PoolSizes()};
    btGjkEpaPenetrationDepthSolver penetrationSolver_;
    btConvexConvexAlgorithm::CreateFunc multipointOnTriangles_{&penetrationSolver_};
    TriggerAwareDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btGhostPairCallback ghostPairs_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace bw
