#include "engine/physics/ConvexHullCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace bw {
namespace {
constexpr float kHullMarginMetres = 0.04f;  // Bullet's usual margin
}  // namespace

void ConvexHullCollider::SetPoints(std::vector<Vec3> local) {
    points_ = std::move(local);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> ConvexHullCollider::BuildShape(Vec3 worldScale) const {
    if (points_.size() < 4) {
        Log::Error(LogName() + ": a hull needs at least 4 points, it has " + std::to_string(points_.size()) +
                   "; it takes no part");
        return nullptr;
    }
    std::vector<Vec3> scaled;
    scaled.reserve(points_.size());
    for (Vec3 p : points_) scaled.push_back(Scale(p, worldScale));
    // Bullet adds its margin around a hull; shrinking the hull by it first puts the surface on the points.
    btConvexHullComputer hull;
    btScalar shrunk =
        hull.compute(&scaled[0].x, int(sizeof(Vec3)), int(scaled.size()), kHullMarginMetres, 0.25f);
    if (shrunk < 0 || hull.vertices.size() < 3) {
        Log::Error(LogName() + ": the points make no hull; it takes no part");
        return nullptr;
    }
    auto shape = std::make_unique<btConvexHullShape>();
    for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
    shape->recalcLocalAabb();
    shape->setMargin(std::max(float(shrunk), kMinExtentMetres));
    // Whole contact faces on meshes, as for boxes; the faces grown back by the margin to the points.
    shape->initializePolyhedralFeatures(/*shiftVerticesByMargin=*/1);
    return shape;
}

}  // namespace bw
