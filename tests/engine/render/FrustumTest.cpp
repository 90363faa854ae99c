/*
 * Checks the visibility tests that decide what is worth drawing: boxes against the view, cones of
 * directions against the view, and the moving of a box by a matrix. Both tables share one
 * view-projection matrix, from which each case builds its own Frustum. The view is square and 90°
 * wide, so at any depth z it reaches z metres to each side, and the expected answers can be worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Frustum.h"

namespace bw::test {
namespace {

// A box given by its lowest and highest corners, and whether the camera should keep it.
struct CullCase {
    const char* name;
    Bounds box;
    bool visible;
};

// A camera at the origin looking along +Z: 90° vertical view, square, 1..100 m.
const Mat4 kViewProjection = Mat4::Perspective(90, 1, 1, 100) * Mat4::View({0, 0, 0}, Quat::Identity());

class FrustumCulling : public ::testing::TestWithParam<CullCase> {};

TEST_P(FrustumCulling, KeepsWhatTheCameraCanSee) {
    EXPECT_EQ(Frustum(kViewProjection).Intersects(GetParam().box), GetParam().visible);
}

// The boxes beside the view span depths 9 to 11, where the view reaches at most 11 m sideways. A
// right face at x = -12 is therefore outside, while one at -9 reaches in. FarCornerInside is kept
// because its corner at (90, 90, 95) lies within 95 m.
INSTANTIATE_TEST_SUITE_P(
    Table, FrustumCulling,
    ::testing::Values(CullCase{"Ahead", {{-1, -1, 9}, {1, 1, 11}}, true},
                      CullCase{"Behind", {{-1, -1, -11}, {1, 1, -9}}, false},
                      CullCase{"PastFarPlane", {{-1, -1, 101}, {1, 1, 103}}, false},
                      CullCase{"BeforeNearPlane", {{-0.1f, -0.1f, 0.2f}, {0.1f, 0.1f, 0.5f}}, false},
                      CullCase{"LeftOfTheView", {{-30, -1, 9}, {-12, 1, 11}}, false},
                      CullCase{"StraddlesTheLeftEdge", {{-12, -1, 9}, {-9, 1, 11}}, true},
                      CullCase{"AboveTheView", {{-1, 12, 9}, {1, 14, 11}}, false},
                      CullCase{"AroundTheCamera", {{-50, -50, -50}, {50, 50, 50}}, true},
                      CullCase{"FarCornerInside", {{90, 90, 95}, {98, 98, 99}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConeCase {
    const char* name;
    Vec3 direction;
    // This is the angle from the cone's axis to its side, not the full opening: 11.3° past the
    // edge, 13 reaches in and 9 does not.
    float coneDegrees;
    bool seen;
};

class FrustumCones : public ::testing::TestWithParam<ConeCase> {};

// The sky draws the sun's glow only when its cone can reach the view: one that only reaches in
// over an edge must count, one wholly past an edge or behind must not.
TEST_P(FrustumCones, SeesAConeOfDirectionsThatReachesIntoTheView) {
    // SeesCone takes a unit direction and an angle in radians, so the table's raw vectors and
    // degrees are converted here.
    EXPECT_EQ(Frustum(kViewProjection)
                  .SeesCone(GetParam().direction.Normalized(), GetParam().coneDegrees * 3.14159265f / 180),
              GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Table, FrustumCones,
                         // The view's top edge is 45° up; (0, 1.5, 1) is 56.3° up, 11.3° past it.
                         ::testing::Values(ConeCase{"Ahead", {0, 0, 1}, 1, true},
                                           ConeCase{"PastTheTopEdgeReachingIn", {0, 1.5f, 1}, 13, true},
                                           ConeCase{"PastTheTopEdgeShortOfIt", {0, 1.5f, 1}, 9, false},
                                           ConeCase{"PastTheLeftEdgeReachingIn", {-1.5f, 0, 1}, 13, true},
                                           ConeCase{"Overhead", {0, 1, 0}, 13, false},
                                           ConeCase{"Behind", {0, 0, -1}, 13, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Scaling makes the half sizes 2, 1 and 1. A 45° turn about the vertical then gives x and z a half
// size of (2 + 1) * 0.7071 = 2.121, so x runs from 7.879 to 12.121. The height is untouched. The
// result is the upright box around the turned one, so it is larger than the shape it holds.
TEST(BoundsTest, TransformedBoxHoldsEveryMovedCorner) {
    const Bounds unit{{-1, -1, -1}, {1, 1, 1}};
    const Bounds moved = unit.Transformed(Mat4::FromPose({10, 0, 0}, Quat::FromEuler(0, 45, 0), {2, 1, 1}));
    EXPECT_NEAR(moved.min.x, 10 - 3 * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(moved.max.x, 10 + 3 * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(moved.min.y, -1, 1e-5);
    EXPECT_NEAR(moved.max.z, 3 * std::sqrt(0.5f), 1e-4);
}

}  // namespace
}  // namespace bw::test
