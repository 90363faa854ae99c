#pragma once
// The nearest collider along a ray that the filter lets through.
#include <optional>

#include "engine/physics/RayHit.h"

class btCollisionWorld;

namespace bw {

/// `direction` is a unit vector and `maxDistanceMetres` positive; the caller checks both.
std::optional<RayHit> CastRay(btCollisionWorld& world, Vec3 origin, Vec3 direction, float maxDistanceMetres,
                              const RayFilter& filter);

}  // namespace bw
