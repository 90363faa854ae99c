#pragma once
// Behaviours that want to hear solid contacts (a car hitting a wall, an obstacle or another car)
// also derive from CollisionListener. Both sides hear each contact, as with triggers.
#include "engine/core/math/Vec3.h"
#include "engine/physics/ContactOther.h"
#include "engine/physics/StayingInterest.h"

namespace bw {

class Collider;

struct CollisionContact {
    Handle<Collider> collider;  // this side's collider
    ContactOther other;
    Vec3 pointWorld;                         // the deepest point of the contact
    Vec3 normalWorld;                        // unit, from the other collider toward this one
    float relativeSpeedMetresPerSecond = 0;  // how fast the two surfaces met at the point, as the step began
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;

protected:
    /// After the physics step in which the two began to touch.
    virtual void OnCollisionEntered(const CollisionContact&) {}
    /// Once after every later physics step while they still touch. An override does not call
    /// this one: it tells the physics world that the type does nothing with Staying reports.
    virtual void OnCollisionStaying(const CollisionContact&) { staying_.ignores = true; }
    /// After the first physics step in which they no longer touch, or in which one side left the world.
    virtual void OnCollisionLeft(const CollisionContact&) {}

private:
    friend struct ContactDelivery;
    StayingInterest staying_;
};

}  // namespace bw
