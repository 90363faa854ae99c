#pragma once
// The GPU copies of meshes: one vertex array per mesh, uploaded on first use and again when the
// mesh's revision rises; copies of meshes that no longer exist are freed by Sweep.
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw {

struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The mesh's vertex array (position 0, normal 1, uv 2), bound on return; null for an empty mesh.
    const GlMesh* Bind(const std::shared_ptr<Mesh>& mesh);
    /// Frees the copies of meshes that were destroyed.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        unsigned revision = 0;
        GlMesh gl;
    };
    static void Free(GlMesh& gl);

    std::map<const Mesh*, Entry> entries_;
};

}  // namespace bw
