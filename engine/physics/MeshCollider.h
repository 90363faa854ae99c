#pragma once
// A static triangle mesh: level geometry such as track strips and ramps. Vertices are in the
// object's local space (scaled with it); each three indices make a triangle. It never joins a
// body's shape: under a RigidBody it stays static (logged), following its object's moves.
#include <vector>

#include "engine/physics/Collider.h"

namespace bw {

class MeshCollider final : public Collider {
public:
    static void Describe(FieldTable<MeshCollider>& t) {
        DescribeShared(t);
        t.Field("vertices", &MeshCollider::vertices_);
        t.Field("indices", &MeshCollider::indices_);
    }

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);

private:
    std::unique_ptr<btCollisionShape> BuildShape(Vec3 worldScale) const override;
    bool CanJoinBody() const override { return false; }

    std::vector<Vec3> vertices_;  // metres
    std::vector<int> indices_;
};

}  // namespace bw
