#pragma once

namespace bw {

/// Lets scene documents name RigidBody and every collider type. Safe to call more than once.
void RegisterPhysicsBehaviours();

}  // namespace bw
