/*
 * Keeps one set of OpenGL buffers for each mesh, keyed by the mesh's address. Bind uploads when
 * the entry is new, its former mesh has died or the revision differs, and otherwise just binds the
 * vertex array. Weak pointers let meshes die while cached; Sweep then deletes their buffers.
 */
#include "engine/render/GlMeshCache.h"

#include "engine/render/GlBufferOffset.h"

namespace bw {

// Deleting needs the OpenGL context still to be current.
GlMeshCache::~GlMeshCache() {
    for (auto& [unused, entry] : entries_) Free(entry.gl);
}

// The reset to zeros matters: Bind reads vertexArray 0 as nothing generated yet.
void GlMeshCache::Free(GlMesh& gl) {
    glDeleteVertexArrays(1, &gl.vertexArray);
    glDeleteBuffers(1, &gl.vertexBuffer);
    glDeleteBuffers(1, &gl.indexBuffer);
    gl = {};
}

const GlMesh* GlMeshCache::Bind(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->Indices().empty()) return nullptr;
    Entry& entry = entries_[mesh.get()];
    // An expired entry at this address belonged to a mesh that died; this is a new one.
    const bool fresh = entry.gl.vertexArray == 0 || entry.mesh.expired();
    if (!fresh && entry.revision == mesh->Revision()) {
        glBindVertexArray(entry.gl.vertexArray);
        return &entry.gl;
    }
    // A reused address or a changed mesh keeps its old names and just gets new contents.
    if (entry.gl.vertexArray == 0) {
        glGenVertexArrays(1, &entry.gl.vertexArray);
        glGenBuffers(1, &entry.gl.vertexBuffer);
        glGenBuffers(1, &entry.gl.indexBuffer);
    }
    entry.mesh = mesh;
    entry.revision = mesh->Revision();
    glBindVertexArray(entry.gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.gl.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->Vertices().size() * sizeof(MeshVertex)),
                 mesh->Vertices().data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so the vertex array has to be bound
    // first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.gl.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->Indices().size() * sizeof(std::uint32_t)),
                 mesh->Indices().data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // This call records the buffer bound to GL_ARRAY_BUFFER along with the layout.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(MeshVertex, uv)));
    entry.gl.indexCount = GLsizei(mesh->Indices().size());
    return &entry.gl;
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
