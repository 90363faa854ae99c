#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/physics/bullet/BoxFaces.h"
#include "engine/physics/bullet/BulletMath.h"

namespace bw {

void BoxCollider::SetSizeMetres(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 worldScale) const {
    Vec3 size{PositiveExtent(size_.x, "size x"), PositiveExtent(size_.y, "size y"),
              PositiveExtent(size_.z, "size z")};
    Vec3 half = Scale(size, worldScale) * 0.5f;
    half = {std::max(half.x, kMinExtentMetres), std::max(half.y, kMinExtentMetres),
            std::max(half.z, kMinExtentMetres)};
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet rounds a box's edges by its margin, inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(float(box->getMargin()), 0.5f * std::min({half.x, half.y, half.z})));
    // With its faces known, a box landing on a triangle mesh gets a whole contact face at once
    // instead of one point per triangle (which tips it over on its first touch).
    GiveBoxItsFaces(*box);
    return box;
}

}  // namespace bw
