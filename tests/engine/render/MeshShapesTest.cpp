/*
 * Checks the geometry that MeshShapes builds and the geometry read from JSON mesh documents. The
 * solid shapes share one table-driven test: each row builds a mesh and states the bounds, volume
 * and convexity it must have, with curved volumes taken from formulas. The plane, which encloses
 * nothing, and a mesh with bad indices have tests of their own. The document tests parse JSON
 * text, pass it to ReadMeshDocument and look either at the mesh or at the null result and its
 * error text. Detail meshes are also followed through MeshAtDistance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/render/MeshDocument.h"
#include "engine/render/MeshShapes.h"

namespace bw::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// One turn runs 2π × 12 ≈ 75.4 m while drifting 10 m sideways, a lean of atan(0.133) ≈ 7.6°. This
// is the cosine of that angle, about 0.991, so a 4 m half-width spans about 3.97 m across.
const float kLoopLean = std::cos(std::atan(10 / (2 * kPi * 12)));  // the default loop's drift

// One row of the shape table. The mesh is held as a function, so it is built inside the test that
// checks it and not while the table is being set up.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Bounds bounds;
    float volume;     // cubic metres enclosed (the closed shapes are all closed)
    bool convex;      // every normal points away from the centre
    // A fraction of the volume, not cubic metres: flat pieces cut inside a true curve. A 64-sided
    // cylinder of radius 1 has a base of 32 × sin(2π/64) ≈ 3.1365 instead of π, about 0.16% short
    // and well within 0.01.
    float tolerance;  // on the volume, for shapes made of flat pieces
};

// Sum over triangles of the signed tetrahedra to the origin: the enclosed volume, positive only
// when every triangle is wound to face outwards and the surface has no holes.
float EnclosedVolume(const Mesh& mesh) {
    // Summed in double because terms of both signs partly cancel when the shape does not surround
    // the origin, as with the tracks.
    double volume = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (std::size_t t = 0; t < i.size(); t += 3)
        volume += Dot(v[i[t]].position, Cross(v[i[t + 1]].position, v[i[t + 2]].position)) / 6.0;
    return float(volume);
}

class MeshShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The steps build on one another: indices are proved usable first, then each triangle's winding,
// then the normals, and last the volume, which means something only for a closed surface wound one
// way.
TEST_P(MeshShapeTest, IsClosedWoundOutwardsWithUnitNormalsAndTightBounds) {
    const ShapeCase& c = GetParam();
    const std::shared_ptr<Mesh> mesh = c.make();
    // An empty mesh would pass every loop below without checking anything.
    ASSERT_GT(mesh->TriangleCount(), 0);
    ASSERT_EQ(mesh->Indices().size() % 3, 0u);
    // The loops below use these indices to read vertices, so a bad one has to end the test here.
    for (std::uint32_t index : mesh->Indices()) ASSERT_LT(index, mesh->Vertices().size());

    const auto& v = mesh->Vertices();
    const auto& i = mesh->Indices();
    for (std::size_t t = 0; t < i.size(); t += 3) {
        // The cross product of two edges points to the side from which the triangle counts as
        // facing outwards. It is zero for a triangle without area, so the strict comparison below
        // rejects those too.
        const Vec3 facing =
            Cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
        // The sum is left unnormalised, since only the sign of the dot product matters.
        const Vec3 normals = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
        ASSERT_GT(Dot(facing, normals), 0) << "triangle " << t / 3 << " faces against its normals";
    }
    const Vec3 centre = mesh->LocalBounds().Center();
    for (const MeshVertex& vertex : v) {
        ASSERT_NEAR(vertex.normal.Length(), 1, 1e-4);
        if (c.convex) {
            // A face whose plane passes through the centre of the bounds gives 0 here, so a little
            // negative slack is left for rounding.
            ASSERT_GE(Dot(vertex.normal, vertex.position - centre), -1e-4) << "normal points inwards";
        }
    }
    // The tolerance is scaled by the volume: the box may be off by 48 × 0.0001 = 0.0048 cubic
    // metres. A missing or flipped triangle changes the sum unless its plane passes through the
    // origin.
    EXPECT_NEAR(EnclosedVolume(*mesh), c.volume, c.volume * c.tolerance);
    // Axes are compared one at a time, so a failure names the one that is off.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR((&mesh->LocalBounds().min.x)[axis], (&c.bounds.min.x)[axis], 1e-3) << "axis " << axis;
        EXPECT_NEAR((&mesh->LocalBounds().max.x)[axis], (&c.bounds.max.x)[axis], 1e-3) << "axis " << axis;
    }
}

// Expected volumes come from the parameters. The capsule's height of 3 includes both caps of
// radius 0.5, which leaves a cylinder 2 m long plus one whole sphere. The cylinder of radius 1 and
// height 2 holds π × 2.
INSTANTIATE_TEST_SUITE_P(
    Table, MeshShapeTest,
    ::testing::Values(ShapeCase{"Box",
                                [] {
                                    // Centred on the origin, so each bound is half a side, and 2 ×
                                    // 4 × 6 gives 48.
                                    return MeshShapes::Box({2, 4, 6});
                                },
                                {{-1, -2, -3}, {1, 2, 3}},
                                48,
                                true,
                                1e-4f},
                      ShapeCase{"Wedge",
                                [] {
                                    // The wedge fills half of its 2 × 1 × 4 box, 4 of 8 cubic
                                    // metres, yet its bounds are those of the whole box.
                                    return MeshShapes::Wedge({2, 1, 4});
                                },
                                {{-1, -0.5f, -2}, {1, 0.5f, 2}},
                                4,
                                true,
                                1e-4f},
                      ShapeCase{"Cylinder",
                                [] { return MeshShapes::Cylinder(1, 2, 64); },
                                {{-1, -1, -1}, {1, 1, 1}},
                                2 * kPi,
                                true,
                                0.01f},
                      ShapeCase{"Sphere",
                                [] { return MeshShapes::Sphere(1, 64, 32); },
                                {{-1, -1, -1}, {1, 1, 1}},
                                4 * kPi / 3,
                                true,
                                0.01f},
                      ShapeCase{"Capsule",
                                [] { return MeshShapes::Capsule(0.5f, 3, 64, 16); },
                                {{-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
                                kPi * 0.25f * 2 + 4 * kPi * 0.125f / 3,
                                true,
                                0.01f},
                      // Road 8 m wide, 0.5 m thick along a quarter circle of 20 m: 8 × 0.5 × 10π.
                      ShapeCase{"CurvedTrack",
                                [] { return MeshShapes::CurvedTrack({}); },
                                {{-4, -0.5f, 0}, {20, 0, 24}},
                                8 * 0.5f * 10 * kPi,
                                false,
                                0.01f},
                      ShapeCase{"LeftCurve",
                                [] {
                                    CurvedTrackShape s;
                                    // A negative angle bends the road towards -X. The x range is
                                    // the right-hand curve's mirrored, from [-4, 20] to [-20, 4],
                                    // while the volume stays the same because the arc is as long.
                                    s.angleDegrees = -90;
                                    return MeshShapes::CurvedTrack(s);
                                },
                                {{-20, -0.5f, 0}, {4, 0, 24}},
                                8 * 0.5f * 10 * kPi,
                                false,
                                0.01f},
                      // The loop's slab sits outside its 12 m circle, drifting 10 m sideways over one turn;
                      // the road leans with the drift, so its 4 m half-width reaches less far across.
                      ShapeCase{"Loop",
                                [] { return MeshShapes::Loop({}); },
                                {{-4 * kLoopLean, -0.5f, -12.5f}, {10 + 4 * kLoopLean, 24.5f, 12.5f}},
                                8 * 0.5f * 2 * kPi * 12.25f,
                                false,
                                0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshShapePlane, FacesUpAtGroundLevelWithTiledTextureCoordinates) {
    const auto plane = MeshShapes::Plane({10, 4}, 2, {5, 2});
    // Two divisions along each side make 2 × 2 cells of two triangles each.
    EXPECT_EQ(plane->TriangleCount(), 8);
    EXPECT_EQ(plane->LocalBounds(), (Bounds{{-5, 0, -2}, {5, 0, 2}}));
    // The largest u must equal the tile count of 5, meaning the texture repeats five times across
    // the width.
    float maxU = 0;
    for (const MeshVertex& v : plane->Vertices()) {
        EXPECT_EQ(v.normal, Vec3::Up());
        maxU = std::max(maxU, v.uv.x);
    }
    EXPECT_FLOAT_EQ(maxU, 5);
}

TEST(MeshGeometry, BadIndicesLeaveAnEmptyMesh) {
    // There is one vertex, so 0 is the only usable index and the 1 is out of range. The mesh drops
    // its vertices as well as its triangles instead of keeping a part.
    const Mesh mesh({{{0, 0, 0}, {0, 1, 0}, {}}}, {0, 0, 1});
    EXPECT_EQ(mesh.TriangleCount(), 0);
    EXPECT_TRUE(mesh.Vertices().empty());
}

TEST(MeshDocument, ReadsShapesAndExplicitVertices) {
    std::string error;
    auto box = ReadMeshDocument(nlohmann::json::parse(R"({"shape": "box", "size": [2, 2, 2]})"), error);
    ASSERT_NE(box, nullptr) << error;
    EXPECT_EQ(box->LocalBounds(), (Bounds{{-1, -1, -1}, {1, 1, 1}}));
    // The order 0, 2, 1 makes the triangle face up: edge (0,0,1) crossed with edge (1,0,0) is
    // (0,1,0), the same way as the normals given.
    auto triangle = ReadMeshDocument(nlohmann::json::parse(R"({"positions": [0,0,0, 1,0,0, 0,0,1],
        "normals": [0,1,0, 0,1,0, 0,1,0], "uvs": [0,0, 1,0, 0,1], "indices": [0, 2, 1]})"),
                                     error);
    ASSERT_NE(triangle, nullptr) << error;
    EXPECT_EQ(triangle->TriangleCount(), 1);
}

TEST(MeshDocument, DetailEntriesAreTheShapeWithTheirKeysOverIt) {
    std::string error;
    // The entries are listed far to near on purpose, to show that reading sorts them.
    auto ball = ReadMeshDocument(nlohmann::json::parse(R"({"shape": "sphere", "segments": 16, "rings": 8,
        "detail": [{"fromMetres": 120, "segments": 4, "rings": 3}, {"fromMetres": 40, "segments": 8}]})"),
                                 error);
    ASSERT_NE(ball, nullptr) << error;
    ASSERT_EQ(ball->Details().size(), 2u);
    EXPECT_FLOAT_EQ(ball->Details()[0].fromMetres, 40) << "kept by rising distance";
    // The 40 m entry replaces the segments but names no rings, so it keeps the 8 of the outer
    // shape.
    EXPECT_EQ(ball->Details()[0].mesh->TriangleCount(), MeshShapes::Sphere(0.5f, 8, 8)->TriangleCount());
    EXPECT_EQ(ball->Details()[1].mesh->TriangleCount(), MeshShapes::Sphere(0.5f, 4, 3)->TriangleCount());
    // Below the first distance, 39 against 40, the full mesh itself is returned.
    EXPECT_EQ(MeshAtDistance(ball, 39, 1), ball);
    EXPECT_EQ(MeshAtDistance(ball, 50, 1), ball->Details()[0].mesh);
    EXPECT_EQ(MeshAtDistance(ball, 200, 1), ball->Details()[1].mesh);
    // The last argument is the object's size factor: 200 m at twice the size counts as 100 m,
    // which lies between 40 and 120 and picks the nearer detail.
    EXPECT_EQ(MeshAtDistance(ball, 200, 2), ball->Details()[0].mesh) << "twice the size: twice as far";
}

TEST(MeshDocument, BadDetailIsLeftOutAndTheMeshKept) {
    // In turn: an object in place of a list, an entry without a distance, a negative distance, and
    // an entry whose shape cannot be built.
    for (const char* detail : {R"("detail": {"segments": 4})", R"("detail": [{"segments": 4}])",
                               R"("detail": [{"fromMetres": -5, "segments": 4}])",
                               R"("detail": [{"fromMetres": 50, "segments": 0}])"}) {
        std::string error;
        auto mesh = ReadMeshDocument(
            nlohmann::json::parse(std::string(R"({"shape": "cylinder", )") + detail + "}"), error);
        ASSERT_NE(mesh, nullptr) << detail << ": " << error;
        EXPECT_GT(mesh->TriangleCount(), 0);
        EXPECT_TRUE(mesh->Details().empty()) << detail;
    }
}

// The text has to be valid JSON, because parse throws on anything else before ReadMeshDocument is
// reached. The message is a fragment to be found in the error, not the whole of it.
struct BadMesh {
    const char* name;
    const char* text;
    const char* message;
};

class BadMeshDocument : public ::testing::TestWithParam<BadMesh> {};

TEST_P(BadMeshDocument, IsRejectedWithTheReason) {
    std::string error;
    EXPECT_EQ(ReadMeshDocument(nlohmann::json::parse(GetParam().text), error), nullptr);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The fragments name the offending key where there is one. In the last row a single position makes
// 0 the only valid index, so 3 is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BadMeshDocument,
    ::testing::Values(
        BadMesh{"UnknownShape", R"({"shape": "torus"})", "'shape': expected one of"},
        BadMesh{"BadParameter", R"({"shape": "sphere", "radius": "big"})", "'radius': expected a number"},
        BadMesh{"BadCount", R"({"shape": "cylinder", "segments": 0})", "'segments': expected a whole number"},
        BadMesh{"MissingNormals", R"({"positions": [0,0,0], "uvs": [0,0], "indices": []})", "'normals'"},
        BadMesh{"IndexPastEnd",
                R"({"positions": [0,0,0], "normals": [0,1,0], "uvs": [0,0], "indices": [0, 0, 3]})",
                "is not a vertex number"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
