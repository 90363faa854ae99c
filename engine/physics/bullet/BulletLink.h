#pragma once
// Every Bullet collision object points back at what it stands for: a static or trigger collider,
// or a body whose compound shape's children are its colliders.
class btCollisionObject;

namespace bw {

class Collider;
class RigidBody;

void LinkTo(btCollisionObject& object, Collider& collider);
void LinkTo(btCollisionObject& object, RigidBody& body);
/// The collider that a contact or ray hit on `object` touched; `childIndex` picks a body's part.
Collider* ColliderAt(const btCollisionObject& object, int childIndex);
/// The body behind `object`, null for a standalone collider.
RigidBody* BodyOf(const btCollisionObject& object);

}  // namespace bw
