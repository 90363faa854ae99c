/*
 * Gathers vertices and indices, then moves both into a Mesh. Vertices must be added before the
 * triangles that name them, since AddTriangle reads their positions and normals to choose the
 * winding.
 */
#include "engine/render/MeshBuilder.h"

namespace bw {

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    vertices_.push_back({position, normal.Normalized(), uv});
    return std::uint32_t(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &va = vertices_[a], &vb = vertices_[b], &vc = vertices_[c];
    const Vec3 facing = Cross(vb.position - va.position, vc.position - va.position);
    // The cross product is twice the triangle's area long, so this drops areas below about 5e-8.
    if (facing.LengthSquared() < 1e-14f) return;
    const Vec3 meanNormal = va.normal + vb.normal + vc.normal;
    if (Dot(facing, meanNormal) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddFlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uvScale) {
    // These calls may run in any order, yet each index still reaches its own corner.
    AddQuad(AddVertex(a, normal, {0, 0}), AddVertex(b, normal, {uvScale.x, 0}),
            AddVertex(c, normal, {uvScale.x, uvScale.y}), AddVertex(d, normal, {0, uvScale.y}));
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
}

}  // namespace bw
