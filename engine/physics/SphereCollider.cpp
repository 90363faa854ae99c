/*
 * Stores a sphere's radius and builds its Bullet shape, reporting each change through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace bw {

void SphereCollider::SetRadiusMetres(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// Radius 0.5 under scale (1, 3, 2) gives 1.5 metres; results below kMinExtentMetres are raised to
// it.
std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 worldScale) const {
    float largestScale = std::max({worldScale.x, worldScale.y, worldScale.z});
    return std::make_unique<btSphereShape>(
        std::max(PositiveExtent(radius_, "radius") * largestScale, kMinExtentMetres));
}

}  // namespace bw
