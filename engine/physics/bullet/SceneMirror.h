#pragma once
// Keeps the Bullet world a mirror of the scene: which collider belongs to which body, their shapes,
// and poses both ways (objects moved by game code and kinematic bodies in before a step, dynamic
// bodies out after it). Changes from lifecycle callbacks are only noted; they are applied in
// Refresh, before the next step or query, in one place and in a fixed order.
#include <vector>

namespace bw {

class BulletWorld;
class Collider;
class RigidBody;

class SceneMirror {
public:
    explicit SceneMirror(BulletWorld& bullet) : bullet_(bullet) {}
    /// Takes every object out of the Bullet world: at engine teardown the behaviours outlive it.
    ~SceneMirror();
    SceneMirror(const SceneMirror&) = delete;
    SceneMirror& operator=(const SceneMirror&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Changed(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Changed(RigidBody& body);

    /// Places colliders that joined or changed and rebuilds the bodies they belong to.
    void Refresh();
    /// Before a step: reads the poses that moved since the last sync, then refreshes.
    void ReadObjects();
    /// After a step: dynamic bodies' poses into their objects, then the triggers that ride on them.
    void WriteObjects();

    const std::vector<RigidBody*>& Bodies() const { return bodies_; }
    bool HasTriggers() const;

private:
    RigidBody* BodyFor(const Collider& collider) const;
    void Place(Collider& collider, RigidBody* body);
    void Unplace(Collider& collider);
    void Rebuild(RigidBody& body);
    void ReadBody(RigidBody& body);
    void ReadPart(Collider& part);
    void ReadStandalone(Collider& collider);

    BulletWorld& bullet_;
    std::vector<RigidBody*> bodies_;    // in the order they became active
    std::vector<Collider*> colliders_;  // likewise
    bool changed_ = false;
};

}  // namespace bw
