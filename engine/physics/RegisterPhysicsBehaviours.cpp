/*
 * Enters RigidBody and the five collider types in the component registry, one call per type; a
 * further collider type needs its own line and include here before scene documents can name it.
 */
#include "engine/physics/RegisterPhysicsBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConvexHullCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace bw {

void RegisterPhysicsBehaviours() {
    ComponentRegistry::Register<RigidBody>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<CapsuleCollider>();
    ComponentRegistry::Register<ConvexHullCollider>();
    ComponentRegistry::Register<MeshCollider>();
}

}  // namespace bw
