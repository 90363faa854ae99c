#pragma once
// Collects vertices and triangles for the built-in shapes. Triangles are wound from their vertex
// normals, so a shape only has to get its normals right to face the right way.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace bw {

class MeshBuilder {
public:
    /// Returns the new vertex's index.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    /// Adds a triangle facing along the mean of its vertices' normals; degenerate ones are dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Two triangles a-b-c and a-c-d.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// A flat rectangle with its own four vertices, all with `normal`.
    void AddFlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Vec2 uvScale = {1, 1});

    std::shared_ptr<Mesh> Build();

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace bw
