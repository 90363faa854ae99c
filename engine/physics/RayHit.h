#pragma once
// What a raycast asks for and what it finds.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vec3.h"

namespace bw {

class Collider;
class RigidBody;

struct RayFilter {
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    uint32_t layerMask = kAllLayers;  // bit n set: colliders on layer n can be hit
    bool ignoreTriggers = false;      // by default triggers stop a ray like solid colliders
};

struct RayHit {
    Vec3 pointWorld;
    Vec3 normalWorld;  // unit, the surface's outward normal at the point
    float distanceMetres = 0;
    Handle<Collider> collider;
    Handle<SceneObject> object;  // the collider's object
    Handle<RigidBody> body;      // empty when the collider is static
};

}  // namespace bw
