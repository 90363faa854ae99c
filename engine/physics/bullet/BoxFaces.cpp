#include "engine/physics/bullet/BoxFaces.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <array>
#include <map>

namespace bw {
namespace {

using SizeKey = std::array<btScalar, 4>;  // half extents without the margin, and the margin: exact values

// Shapes are built on the main thread only. Bounded, so a game that makes boxes of ever new
// sizes keeps a few hundred and works the rest out each time.
constexpr std::size_t kMostSizesKept = 512;

std::map<SizeKey, btConvexPolyhedron>& Known() {
    static std::map<SizeKey, btConvexPolyhedron> known;
    return known;
}

}  // namespace

void GiveBoxItsFaces(btBoxShape& box) {
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    const SizeKey key{half.x(), half.y(), half.z(), box.getMargin()};
    auto& known = Known();
    if (auto found = known.find(key); found != known.end()) {
        box.setPolyhedralFeatures(found->second);
        return;
    }
    box.initializePolyhedralFeatures();
    if (known.size() < kMostSizesKept && box.getConvexPolyhedron())
        known.emplace(key, *box.getConvexPolyhedron());
}

}  // namespace bw
