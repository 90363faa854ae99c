#pragma once
// Triangle geometry: vertices with position, normal and texture coordinates, and indices three per
// triangle. A mesh lives in memory (headless runs and tests read it); the renderer keeps the GPU
// copy and uploads again when Revision() rises.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshDetail.h"

namespace bw {

class AssetStore;

struct MeshVertex {
    Vec3 position;  // metres, in the mesh's own space
    Vec3 normal;    // unit length
    Vec2 uv;        // texture coordinates, origin bottom-left
};

/// Triangles face the side their vertex normals point to: seen from there, Cross(b - a, c - a)
/// points at the viewer.
class Mesh : public Asset {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    int TriangleCount() const { return int(indices_.size() / 3); }
    /// The box around every vertex (empty at the origin for an empty mesh).
    const Bounds& LocalBounds() const { return bounds_; }
    /// Rises whenever the geometry changes.
    unsigned Revision() const { return revision_; }

    /// Replaces the geometry. Indices past the vertices, or a count not a multiple of three, are
    /// logged and the mesh is left empty.
    void SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// Coarser stand-ins the renderer draws far away (MeshAtDistance); kept by rising distance.
    const std::vector<MeshDetail>& Details() const { return details_; }
    void SetDetails(std::vector<MeshDetail> details);

    /// A mesh document (JSON): {"shape": "box", ...parameters} for a built-in shape, or explicit
    /// {"positions": [...], "normals": [...], "uvs": [...], "indices": [...]}; see docs/rendering.md.
    static std::shared_ptr<Mesh> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                           std::string& error);

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::vector<MeshDetail> details_;
    unsigned revision_ = 0;
};

}  // namespace bw
