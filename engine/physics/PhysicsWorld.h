#pragma once
// The physics world: an engine system that owns the Bullet world. It steps once per fixed step of
// the engine (after the behaviours' OnPhysicsStep), keeps bodies and their objects in sync, and after
// each step hands the step's trigger and collision reports to the listening behaviours.
// Units: metres, seconds, kilograms; axes +X right, +Y up, +Z forward (docs/physics.md).
#include <memory>
#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/math/Vec3.h"
#include "engine/physics/RayHit.h"

class btDiscreteDynamicsWorld;

namespace bw {

class BulletWorld;
class Collider;
class ContactBook;
class Engine;
class RigidBody;
class SceneMirror;
class TriggerPairMemo;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};
    /// Longer rays are cut to this length.
    static constexpr float kMaxRayDistanceMetres = 100000.0f;

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The engine's physics world, added to the engine on first use.
    static PhysicsWorld& Of(Engine& engine);

    /// World gravity, m/s². Setting it wakes every dynamic body, so resting ones feel it too.
    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 metresPerSecondSquared);

    /// The nearest collider that a ray from `origin` along `direction` meets within `maxDistanceMetres`.
    /// Colliders added since the last step are seen at once; objects moved by game code since the
    /// last step are seen at the place they had in it.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistanceMetres,
                                  RayFilter filter = {});

    /// One Bullet step of the clock's fixed step, then the step's trigger and collision reports.
    void PhysicsStep(const Clock& clock) override;

    /// For engine modules built on Bullet (the vehicle); game code never needs it.
    btDiscreteDynamicsWorld& BulletDynamics();

private:
    friend class Collider;
    friend class RigidBody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Changed(RigidBody& body);
    void DeliverReports();

    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<SceneMirror> mirror_;  // declared after bullet_: it leaves the Bullet world first
    std::unique_ptr<ContactBook> contacts_;
    std::unique_ptr<TriggerPairMemo> triggerPairs_;
    Vec3 gravity_ = kDefaultGravity;
};

}  // namespace bw
