/*
 * Checks GiveBoxItsFaces against Bullet's own initializePolyhedralFeatures, bit for bit. Each
 * round makes two equal box shapes, fills one by each route and lets Difference name the first
 * part that disagrees, so an empty string means a match. The random seed is fixed, so a failing
 * box turns up again on the next run.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/physics/bullet/BoxFaces.h"

namespace bw::test {
namespace {

// Stricter than comparing floats with ==, since 0.0 and -0.0 count as different here.
bool SameBits(const void* a, const void* b, std::size_t bytes) {
    return std::memcmp(a, b, bytes) == 0;
}

// Empty when the two are the same to the bit, else what differs first.
std::string Difference(const btConvexPolyhedron& mine, const btConvexPolyhedron& bullets) {
    // Only x, y and z are compared; btVector3 carries a fourth component that is padding for these
    // values.
    constexpr std::size_t kVector = 3 * sizeof(btScalar);
    // Sizes are compared before contents, here and for faces and edges, because the loops index
    // both arrays with one counter.
    if (mine.m_vertices.size() != bullets.m_vertices.size()) return "vertex count";
    for (int i = 0; i < mine.m_vertices.size(); ++i)
        if (!SameBits(&mine.m_vertices[i], &bullets.m_vertices[i], kVector))
            return "vertex " + std::to_string(i);
    if (mine.m_faces.size() != bullets.m_faces.size()) return "face count";
    for (int i = 0; i < mine.m_faces.size(); ++i) {
        const btFace &a = mine.m_faces[i], &b = bullets.m_faces[i];
        // The order of the corners counts too: the same face listed from another starting corner
        // is a difference.
        if (a.m_indices.size() != b.m_indices.size() ||
            !SameBits(&a.m_indices[0], &b.m_indices[0], a.m_indices.size() * sizeof(int)))
            return "face " + std::to_string(i) + " corners";
        if (!SameBits(a.m_plane, b.m_plane, sizeof a.m_plane)) return "face " + std::to_string(i) + " plane";
    }
    if (mine.m_uniqueEdges.size() != bullets.m_uniqueEdges.size()) return "edge count";
    for (int i = 0; i < mine.m_uniqueEdges.size(); ++i)
        if (!SameBits(&mine.m_uniqueEdges[i], &bullets.m_uniqueEdges[i], kVector))
            return "edge " + std::to_string(i);
    if (!SameBits(&mine.m_localCenter, &bullets.m_localCenter, kVector)) return "centre";
    if (!SameBits(&mine.m_extents, &bullets.m_extents, kVector)) return "inner box";
    if (!SameBits(&mine.m_radius, &bullets.m_radius, sizeof(btScalar))) return "radius";
    if (!SameBits(&mine.mC, &bullets.mC, kVector) || !SameBits(&mine.mE, &bullets.mE, kVector))
        return "bounds";
    return "";
}

// Boxes of every proportion (cubes, two equal sides, thin plates, long beams, from a millimetre to
// a kilometre, with a margin thinned for thin boxes as BoxCollider does) get exactly the faces
// Bullet's own hull search gives them.
TEST(BoxFaces, EveryBoxGetsWhatBulletWouldGiveIt) {
    std::mt19937 random(19);
    std::uniform_real_distribution<float> powerOfTen(-3.0f, 3.0f);
    // Draws the exponent, not the length, so each power of ten from 0.001 to 1000 is equally
    // likely and thin or tiny boxes are not drowned out by large ones.
    auto length = [&] { return std::pow(10.0f, powerOfTen(random)); };
    for (int i = 0; i < 1000; ++i) {
        btVector3 half(length(), length(), length());
        // Of every eight boxes two have x = y, two have y = z and one is a cube. The remainders
        // never overlap, so no box is altered twice, and the other three keep independent sides.
        if (i % 4 == 1) half.setY(half.x());
        if (i % 4 == 2) half.setZ(half.y());
        if (i % 8 == 3) half = btVector3(half.x(), half.x(), half.x());
        btBoxShape bullets(half), mine(half);
        if (i % 3 == 0) {
            // A smallest half extent of 0.01 gives a margin of 0.005; from 0.08 upward it stays at
            // 0.04. Both shapes get it before their faces are built, so both routes start from the
            // same numbers.
            const btScalar thin = std::min<btScalar>(0.04f, 0.5f * half[half.minAxis()]);
            bullets.setMargin(thin);
            mine.setMargin(thin);
        }
        bullets.initializePolyhedralFeatures();
        GiveBoxItsFaces(mine);
        ASSERT_NE(mine.getConvexPolyhedron(), nullptr);
        EXPECT_EQ(Difference(*mine.getConvexPolyhedron(), *bullets.getConvexPolyhedron()), "")
            << "half extents " << half.x() << " " << half.y() << " " << half.z() << ", margin "
            << mine.getMargin();
    }
}

}  // namespace
}  // namespace bw::test
