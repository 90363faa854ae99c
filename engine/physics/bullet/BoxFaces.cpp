#include "engine/physics/bullet/BoxFaces.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <LinearMath/btConvexHullComputer.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/physics/bullet/PolyhedronFeatures.h"

namespace bw {
namespace {

using SizeKey = std::array<btScalar, 4>;  // half extents without the margin, and the margin: exact values

// Shapes are built on the main thread only. Bounded, so a game that makes boxes of ever new
// sizes keeps a few hundred and works the rest out each time.
constexpr std::size_t kMostSizesKept = 512;

std::map<SizeKey, btConvexPolyhedron>& KnownSizes() {
    static std::map<SizeKey, btConvexPolyhedron> known;
    return known;
}

// The faces' vertex lists of a box hull follow from the order in which the hull lists the
// corners, told by each corner's signs (3 bits each, 8 corners).
using CornerOrder = std::uint32_t;

std::unordered_map<CornerOrder, btConvexPolyhedron>& KnownOrders() {
    static std::unordered_map<CornerOrder, btConvexPolyhedron> known;
    return known;
}

CornerOrder OrderOf(const btAlignedObjectArray<btVector3>& corners) {
    CornerOrder order = 0;
    for (int i = 0; i < corners.size(); ++i)
        order = order << 3 | CornerOrder(corners[i].x() > 0) << 2 | CornerOrder(corners[i].y() > 0) << 1 |
                CornerOrder(corners[i].z() > 0);
    return order;
}

bool SameCorners(const btAlignedObjectArray<btVector3>& a, const btAlignedObjectArray<btVector3>& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], 3 * sizeof(btScalar)) != 0) return false;
    return true;
}

btConvexPolyhedron FacesFor(btBoxShape& box) {
    btVector3 corners[8];
    for (int i = 0; i < 8; ++i) box.getVertex(i, corners[i]);
    btConvexHullComputer hull;
    hull.compute(&corners[0].getX(), sizeof(btVector3), 8, 0.0f, 0.0f);
    const bool wholeBox = hull.vertices.size() == 8;
    const CornerOrder order = OrderOf(hull.vertices);
    if (auto pattern = KnownOrders().find(order); wholeBox && pattern != KnownOrders().end()) {
        btConvexPolyhedron faces = pattern->second;
        faces.m_vertices = hull.vertices;
        WorkOutPolyhedronFeatures(faces);
        box.setPolyhedralFeatures(faces);
        return faces;
    }
    // Bullet's own way, kept as the pattern for later boxes whose hulls list their corners alike.
    box.initializePolyhedralFeatures();
    const btConvexPolyhedron* faces = box.getConvexPolyhedron();
    if (!faces) return {};
    if (wholeBox && SameCorners(faces->m_vertices, hull.vertices)) KnownOrders().emplace(order, *faces);
    return *faces;
}

}  // namespace

void GiveBoxItsFaces(btBoxShape& box) {
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    const SizeKey key{half.x(), half.y(), half.z(), box.getMargin()};
    auto& known = KnownSizes();
    if (auto found = known.find(key); found != known.end()) {
        box.setPolyhedralFeatures(found->second);
        return;
    }
    btConvexPolyhedron faces = FacesFor(box);
    if (known.size() < kMostSizesKept && box.getConvexPolyhedron()) known.emplace(key, std::move(faces));
}

}  // namespace bw
