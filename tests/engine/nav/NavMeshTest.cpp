/*
 * Builds navigation meshes straight from geometry, without an engine or scene, and checks what
 * they answer. Good ground is queried for paths, closest points and rays, with results compared to
 * the known outlines of floor, block and island. A table of bad geometry then checks that Build
 * gives an empty mesh, logs the reason and leaves the queries answerable. The last test does the
 * same for settings out of range, which are replaced instead of failing the build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavFixtures.h"

namespace bw::test {
namespace {

TEST(NavMesh, PathGoesAroundTheBlockAndEveryCornerStaysOffIt) {
    LogCapture log;
    NavMesh mesh = NavMesh::Build(FloorWithBlock());
    ASSERT_FALSE(mesh.IsEmpty());
    EXPECT_GT(mesh.PolygonCount(), 1);
    EXPECT_TRUE(log.Contains("navigation mesh built: " + std::to_string(mesh.PolygonCount()) + " polygons"));

    NavPath path = mesh.FindPath(kWestOfBlock, kEastOfBlock);
    ASSERT_TRUE(path.IsComplete());
    // Start and end count as corners, so three is the least a path with a bend can have.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the block";
    // Ends where asked, on the surface to within a voxel's height.
    for (auto [corner, asked] :
         {std::pair{path.corners.front(), kWestOfBlock}, {path.corners.back(), kEastOfBlock}}) {
        EXPECT_NEAR(corner.x, asked.x, 0.01f);
        EXPECT_NEAR(corner.z, asked.z, 0.01f);
        EXPECT_NEAR(corner.y, asked.y, mesh.Settings().cellHeight + 0.01f);
    }
    // Every corner, and every point between them, keeps clear of the block by most of the agent's radius.
    const float clearance = mesh.Settings().agentRadius - mesh.Settings().cellSize;
    // Samples 21 points on each segment, ends included, because two corners clear of the block
    // could still be joined by a line that cuts across it.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (int step = 0; step <= 20; ++step)
            EXPECT_GT(OutsideFootprint(kBlock, Lerp(path.corners[i - 1], path.corners[i], step / 20.0f)),
                      clearance)
                << "segment " << i << " at step " << step;
    EXPECT_GT(path.Length(), Distance(kWestOfBlock, kEastOfBlock) + 0.5f);
}

TEST(NavMesh, IslandCannotBeReachedButIsOnTheMesh) {
    NavGeometry g = FloorWithBlock();
    g.AddBox(kIsland);
    NavMesh mesh = NavMesh::Build(g);

    NavPath path = mesh.FindPath(kWestOfBlock, kOnIsland);
    // An unreachable goal gives Partial and not None: the path still has corners, leading as far
    // as the walkable floor allows.
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // The floor ends at x = 10 and the island begins at x = 20.
    EXPECT_LT(path.corners.back().x, 10.0f) << "the partial path ends on the floor it started on";
    ASSERT_TRUE(mesh.ClosestPoint(kOnIsland));
    // A path within the island is complete, which shows that the island was built and is merely
    // cut off.
    EXPECT_TRUE(mesh.FindPath(kOnIsland, kOnIsland + Vec3{1, 0, 1}).IsComplete());
}

TEST(NavMesh, ClosestPointAndRaycastFollowTheSurface) {
    NavMesh mesh = NavMesh::Build(FloorWithBlock());
    // Starts a metre above the floor at a spot clear of the block, so the answer should differ in
    // height alone.
    std::optional<Vec3> below = mesh.ClosestPoint({5, 1.0f, 5});
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->y, 0, 0.15f);
    EXPECT_NEAR(below->x, 5, 1e-3f);
    EXPECT_FALSE(mesh.ClosestPoint({50, 0, 50})) << "too far off the mesh";

    NavRayHit intoBlock = mesh.Raycast({-8, 0, 0}, {8, 0, 0});
    EXPECT_TRUE(intoBlock.blocked);
    // The block's west side is at x = -2, and the mesh stops an agent radius before it; the
    // tolerance leaves room for the cells.
    EXPECT_NEAR(intoBlock.position.x, -2 - mesh.Settings().agentRadius, 0.3f);
    // At z = -6 the ray passes the block, which reaches to z = -2, and stays on the floor, which
    // reaches to z = -10.
    NavRayHit pastBlock = mesh.Raycast({-8, 0, -6}, {8, 0, -6});
    EXPECT_FALSE(pastBlock.blocked);
    EXPECT_FLOAT_EQ(pastBlock.fraction, 1.0f);
}

struct BadGeometryCase {
    const char* name;
    NavGeometry geometry;
    const char* logged;
};

// Fills the arrays directly so that a case can hold broken indices or vertices that are not
// finite.
NavGeometry Triangles(std::vector<Vec3> vertices, std::vector<int> indices) {
    NavGeometry g;
    g.vertices = std::move(vertices);
    g.indices = std::move(indices);
    return g;
}

class NavMeshBadGeometry : public ::testing::TestWithParam<BadGeometryCase> {};

// Two log lines are looked for, the general one saying that the mesh is empty and the reason of
// the case. Queries on the empty mesh must still answer: no path, no closest point, and a ray
// blocked at fraction 0, so that a caller cannot take missing ground for a free way.
TEST_P(NavMeshBadGeometry, GivesAnEmptyMeshWhoseQueriesFailSafely) {
    LogCapture log;
    NavMesh mesh = NavMesh::Build(GetParam().geometry);
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_EQ(mesh.PolygonCount(), 0);
    EXPECT_TRUE(log.Contains("navigation mesh is empty: ")) << "no line says why";
    EXPECT_TRUE(log.Contains(GetParam().logged));

    NavPath path = mesh.FindPath({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(path.status, NavPathStatus::None);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(mesh.ClosestPoint({0, 0, 0}));
    NavRayHit hit = mesh.Raycast({0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(hit.blocked);
    EXPECT_EQ(hit.fraction, 0.0f);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
// Taken in the order A, B, C the triangle faces up (+Y). UpsideDown swaps the last two, which
// turns the same triangle over.
const Vec3 kA{0, 0, 0}, kB{0, 0, 10}, kC{10, 0, 0};

// UprightWallOnly has x = 0 in all its vertices and so covers no ground. TooSteep faces up but
// rises 20 m over 10 m, a slope of about 63 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBadGeometry,
    ::testing::Values(
        BadGeometryCase{"Nothing", {}, "no walkable triangles"},
        BadGeometryCase{"PartTriangle", Triangles({kA, kB, kC}, {0, 1}), "2 indices are not whole triangles"},
        BadGeometryCase{"IndexOutOfRange", Triangles({kA, kB, kC}, {0, 1, 3}),
                        "index 3 is outside the 3 vertices"},
        BadGeometryCase{"NotANumber", Triangles({kA, kB, {kNaN, 0, 0}}, {0, 1, 2}), "not a finite number"},
        BadGeometryCase{"UprightWallOnly", Triangles({kA, {0, 3, 0}, {0, 0, 10}}, {0, 1, 2}),
                        "no area seen from above"},
        BadGeometryCase{"UpsideDown", Triangles({kA, kC, kB}, {0, 1, 2}), "nothing is walkable"},
        BadGeometryCase{"TooSteep", Triangles({kA, {0, 20, 10}, {10, 0, 0}}, {0, 1, 2}),
                        "nothing is walkable"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each unusable value gets its own log line, and Settings reports the values the mesh was really
// built with, not those passed in.
TEST(NavMesh, UnusableSettingsFallBackToTheDefaults) {
    LogCapture log;
    NavBuildSettings settings;
    settings.cellSize = -1;
    settings.maxSlopeDegrees = 95;
    NavMesh mesh = NavMesh::Build(FloorWithBlock(), settings);
    EXPECT_FALSE(mesh.IsEmpty());
    EXPECT_EQ(mesh.Settings().cellSize, NavBuildSettings{}.cellSize);
    EXPECT_TRUE(log.Contains("cellSize -1.000000 cannot be used, using 0.200000"));
    EXPECT_TRUE(log.Contains("maxSlopeDegrees 95.000000 cannot be used"));
}

}  // namespace
}  // namespace bw::test
