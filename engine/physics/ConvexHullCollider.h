#pragma once
// The smallest convex shape around `points` (the object's local space, scaled with it).
#include <vector>

#include "engine/physics/Collider.h"

namespace bw {

class ConvexHullCollider final : public Collider {
public:
    static void Describe(FieldTable<ConvexHullCollider>& t) {
        DescribeShared(t);
        t.Field("points", &ConvexHullCollider::points_);
    }

    const std::vector<Vec3>& Points() const { return points_; }
    void SetPoints(std::vector<Vec3> local);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const override;

    std::vector<Vec3> points_;  // metres, at least four not in one plane
};

}  // namespace bw
