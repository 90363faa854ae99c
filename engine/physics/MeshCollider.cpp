/*
 * Builds a Bullet triangle mesh from a collider's vertices and indices. BuildShape first checks
 * that the indices form whole triangles and stay inside the vertex list, then scales the vertices
 * into a flat coordinate array. The resulting shape owns that array and its own copy of the
 * indices, because Bullet reads them in place.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/Log.h"

namespace bw {
namespace {

// The triangles a mesh shape reads; they must outlive it, so the shape below owns them.
struct TriangleData {
    // Bullet gets raw pointers into the two vectors, so neither may grow or be replaced
    // afterwards. Four vertices and six indices give 12 coordinates, 4 vertices and 2 triangles.
    TriangleData(std::vector<btScalar> coordinates, std::vector<int> triangleIndices)
        : coords(std::move(coordinates)), indices(std::move(triangleIndices)) {
        btIndexedMesh mesh;
        mesh.m_numTriangles = int(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = int(coords.size() / 3);
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(coords.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        arrays.addIndexedMesh(mesh, PHY_INTEGER);
    }
    std::vector<btScalar> coords;
    std::vector<int> indices;
    btTriangleIndexVertexArray arrays;
};

// TriangleData comes first among the bases, so it is built before the shape and freed after it.
class OwningTriangleMeshShape final : private TriangleData, public btBvhTriangleMeshShape {
public:
    // The Bullet base builds its bounding tree in this constructor and reads the triangles through
    // `arrays` to do so, which is why they must be complete by then.
    OwningTriangleMeshShape(std::vector<btScalar> coordinates, std::vector<int> triangleIndices)
        : TriangleData(std::move(coordinates), std::move(triangleIndices)),
          btBvhTriangleMeshShape(&arrays, /*useQuantizedAabbCompression=*/true) {}
};

}  // namespace

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vec3 worldScale) const {
    if (indices_.empty() || indices_.size() % 3 != 0) {
        Log::Error(LogName() + ": indices must come in threes, one three per triangle (there are " +
                   std::to_string(indices_.size()) + "); it takes no part");
        return nullptr;
    }
    // Bullet does not check indices against the vertex count, so a bad one would read outside the
    // array. With 4 vertices, 0 to 3 pass.
    for (size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] < 0 || size_t(indices_[i]) >= vertices_.size()) {
            Log::Error(LogName() + ": index " + std::to_string(i) + " is " + std::to_string(indices_[i]) +
                       ", but there are " + std::to_string(vertices_.size()) + " vertices; it takes no part");
            return nullptr;
        }
    }
    std::vector<btScalar> coords;
    coords.reserve(vertices_.size() * 3);
    for (Vec3 v : vertices_) {
        Vec3 scaled = Scale(v, worldScale);
        coords.insert(coords.end(), {scaled.x, scaled.y, scaled.z});
    }
    // The indices are copied, so a later SetTriangles cannot pull them from under a shape still in
    // use.
    return std::make_unique<OwningTriangleMeshShape>(std::move(coords), indices_);
}

}  // namespace bw
