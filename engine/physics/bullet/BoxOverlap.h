#pragma once
// Whether two boxes overlap, when that is plain: the separating-axis test over their 15 axes.
// Used where Bullet's narrow phase would give the same answer at more cost (a car's box in a
// trigger's box); close to touching, within the tolerance, it gives no answer and the caller asks
// Bullet.
#include <LinearMath/btTransform.h>

#include <optional>

namespace bw {

/// True when the boxes go into each other deeper than `toleranceMetres` along every axis, false
/// when some axis holds them apart by more than it; nothing in between. Half sizes are the full
/// boxes' (with Bullet's margin), the poses their centres and axes in the world.
std::optional<bool> BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                                 const btVector3& halfB, btScalar toleranceMetres);

}  // namespace bw
