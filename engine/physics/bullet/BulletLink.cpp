/*
 * Stores a raw pointer and a kind number in a Bullet object's user fields, and turns them back
 * into a collider or body for contacts and ray hits. Kind and pointer must be set together,
 * because the casts back are unchecked.
 */
#include "engine/physics/bullet/BulletLink.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/RigidBody.h"

namespace bw {
namespace {
enum LinkKind : int { kColliderLink = 1, kBodyLink = 2 };  // Bullet's own default index is -1
}  // namespace

void LinkTo(btCollisionObject& object, Collider& collider) {
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderLink);
}

void LinkTo(btCollisionObject& object, RigidBody& body) {
    object.setUserPointer(&body);
    object.setUserIndex(kBodyLink);
}

Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
    switch (object.getUserIndex()) {
        case kColliderLink:
            return static_cast<Collider*>(object.getUserPointer());
        case kBodyLink: {
            const auto& parts = static_cast<RigidBody*>(object.getUserPointer())->Colliders();
            // The index counts into the body's parts, so these must keep the order of the
            // compound's children; with two parts, -1 and 2 both give null.
            return childIndex >= 0 && childIndex < int(parts.size()) ? parts[childIndex] : nullptr;
        }
        default:
            return nullptr;
    }
}

RigidBody* BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyLink ? static_cast<RigidBody*>(object.getUserPointer()) : nullptr;
}

}  // namespace bw
