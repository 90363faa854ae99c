#pragma once
// Triangle geometry: vertices with position, normal and texture coordinates, and indices three per
// triangle. A mesh lives in memory (headless runs and tests read it); the renderer keeps the GPU
// copy and uploads again when Revision() rises. A mesh read from a file keeps the file's bytes and
// reads its geometry the first time anything asks for it, so a run that draws nothing (headless)
// never parses it.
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

    const std::vector<MeshVertex>& Vertices() const { return Read().vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return Read().indices_; }
    int TriangleCount() const { return int(Indices().size() / 3); }
    /// The box around every vertex (empty at the origin for an empty mesh).
    const Bounds& LocalBounds() const { return Read().bounds_; }
    /// Rises whenever the geometry changes.
    unsigned Revision() const { return Read().revision_; }

    /// Replaces the geometry. Indices past the vertices, or a count not a multiple of three, are
    /// logged and the mesh is left empty.
    void SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    /// Coarser stand-ins the renderer draws far away (MeshAtDistance); kept by rising distance.
    const std::vector<MeshDetail>& Details() const { return Read().details_; }
    void SetDetails(std::vector<MeshDetail> details);

    /// A mesh document (JSON): {"shape": "box", ...parameters} for a built-in shape, or explicit
    /// {"positions": [...], "normals": [...], "uvs": [...], "indices": [...]}; see docs/rendering.md.
    /// A file that is not a JSON object is refused here; a document that turns out bad when it is
    /// first read is logged then, once, and the mesh stays empty (drawn as nothing).
    static std::shared_ptr<Mesh> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                           std::string& error);

private:
    const Mesh& Read() const {
        if (!document_.empty()) const_cast<Mesh*>(this)->ReadDocument();  // a lazy fill, not a change
        return *this;
    }
    void ReadDocument();

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::vector<MeshDetail> details_;
    unsigned revision_ = 0;
    std::vector<unsigned char> document_;  // the file's bytes, until the geometry is first read
};

}  // namespace bw
