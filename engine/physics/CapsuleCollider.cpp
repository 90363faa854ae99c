/*
 * Turns a radius, a tip-to-tip height and an axis into a Bullet capsule lying along that axis,
 * with the world scale already worked into its measures.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

namespace bw {

void CapsuleCollider::SetShape(float radiusMetres, float heightMetres, CapsuleAxis axis) {
    radius_ = radiusMetres;
    height_ = heightMetres;
    axis_ = axis;
    ShapeChanged();
}

// Radius 0.5, height 2, axis Y and scale (1, 2, 3) give a radius of 0.5 * 3 = 1.5 and a straight
// part of 2 * 2 - 2 * 1.5 = 1. With scale (3, 1, 1) the straight part would be -1, so it is held
// at 0 and a sphere 3 m across remains.
std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 worldScale) const {
    float along = axis_ == CapsuleAxis::X   ? worldScale.x
                  : axis_ == CapsuleAxis::Y ? worldScale.y
                                            : worldScale.z;
    float across = axis_ == CapsuleAxis::X   ? std::max(worldScale.y, worldScale.z)
                   : axis_ == CapsuleAxis::Y ? std::max(worldScale.x, worldScale.z)
                                             : std::max(worldScale.x, worldScale.y);
    float radius = std::max(PositiveExtent(radius_, "radius") * across, kMinExtentMetres);
    // Bullet's height is the straight part between the two half spheres.
    float straight = std::max(PositiveExtent(height_, "height") * along - 2 * radius, 0.0f);
    switch (axis_) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case CapsuleAxis::Y:
            return std::make_unique<btCapsuleShape>(radius, straight);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
    }
    return nullptr;
}

}  // namespace bw
