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
    /// A body that has fallen far below every standing collider is put to rest where it is.
    void WriteObjects();

    /// How far below the lowest standing collider a falling body is left behind: nothing is down
    /// there for it to meet, and it would otherwise fall, and cost a step's work, for ever.
    static constexpr float kFallenOutDepthMetres = 100.0f;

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
    bool FellOutOfTheWorld(const RigidBody& body);

    BulletWorld& bullet_;
    std::vector<RigidBody*> bodies_;    // in the order they became active
    std::vector<Collider*> colliders_;  // likewise
    bool changed_ = false;
    bool floorKnown_ = false;    // lowestStandingY_ is up to date
    float lowestStandingY_ = 0;  // the bottom of the lowest standing collider's box; +inf with none
};

}  // namespace bw
