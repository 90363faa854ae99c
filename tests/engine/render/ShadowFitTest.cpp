/*
 * Checks the fitting of a shadow map's box around what a camera sees, by sampling points and by
 * comparing separate fits. One helper scatters points through the view frustum and another tests
 * whether the fitted matrix takes a point into the -1 to 1 cube. The containment tests join the
 * two for a single box and for two cascades. The remaining tests fit twice with a changed view, to
 * see that the box shifts by whole texels and when an already drawn box may be kept.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/render/ShadowFit.h"

namespace bw::test {
namespace {

// The extra 0.0001 absorbs float rounding for points that lie right on a face of the box.
bool InsideClipBox(const Mat4& m, Vec3 world) {
    const Vec3 p = m.TransformPoint(world);
    return std::abs(p.x) <= 1.0001f && std::abs(p.y) <= 1.0001f && std::abs(p.z) <= 1.0001f;
}

// Random points the camera of `view` sees within its shadow distance, with their view depth.
template <typename Check>
void ForPointsInShadowRange(const ShadowView& view, unsigned seed, Check check) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> unit(-1, 1), depth(view.nearDistance, view.shadowDistance);
    // Dividing by 360 rather than 180 halves the angle while turning it into radians: 60 degrees
    // gives tan(30 degrees), about 0.577.
    const float tanHalf = std::tan(view.verticalFovDegrees * 3.14159265f / 360);
    for (int i = 0; i < 500; ++i) {
        const float d = depth(random);
        // The frustum's half height at depth d is d * tanHalf and its half width is `aspect` times
        // that, so scaling two numbers from -1 to 1 keeps the point in view.
        const Vec3 local{unit(random) * d * tanHalf * view.aspect, unit(random) * d * tanHalf, d};
        check(view.cameraPosition + view.cameraRotation * local, d);
    }
}

struct LightCase {
    const char* name;
    Vec3 lightDirection;
};

class ShadowFitTest : public ::testing::TestWithParam<LightCase> {};

TEST_P(ShadowFitTest, HoldsTheShadowedViewAndCastersTowardsTheLight) {
    ShadowView view;
    view.cameraPosition = {30, 8, -40};
    view.cameraRotation = Quat::FromEuler(15, 40, 0);
    view.aspect = 16.0f / 9;
    view.lightDirection = GetParam().lightDirection.Normalized();
    const ShadowBox box = FitShadowBox(view);
    EXPECT_GT(box.texelMetres, 0);

    ForPointsInShadowRange(view, 7, [&](Vec3 seen, float) {
        // A failed ASSERT inside the lambda leaves only the lambda, so the loop goes on to the
        // next point.
        ASSERT_TRUE(InsideClipBox(box.worldToClip, seen)) << "a point the camera sees in shadow range";
        // `lightDirection` points the way the light travels, so subtracting it climbs towards the
        // light. It has to be normalized for the reach to be in metres, and 0.99 keeps the caster
        // just short of the limit.
        const Vec3 caster = seen - view.lightDirection * (view.casterReachMetres * 0.99f);
        ASSERT_TRUE(InsideClipBox(box.worldToClip, caster)) << "a caster up the light from it";
    });
}

// StraightDown is the edge case: the light runs parallel to the y axis, so a cross product of the
// two is zero and gives no sideways axis.
INSTANTIATE_TEST_SUITE_P(Table, ShadowFitTest,
                         ::testing::Values(LightCase{"LowSun", {0.8f, -0.3f, 0.5f}},
                                           LightCase{"HighSun", {0.1f, -1, 0.2f}},
                                           LightCase{"StraightDown", {0, -1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShadowFit, CascadesHoldTheirSlicesWithFinerTexelsNear) {
    ShadowView view;
    view.cameraPosition = {-12, 6, 30};
    view.cameraRotation = Quat::FromEuler(10, -70, 0);
    view.aspect = 16.0f / 9;
    view.lightDirection = Vec3{0.4f, -0.8f, 0.3f}.Normalized();
    const ShadowCascades fitted = FitShadowCascades(view, 0.25f);
    // A slice ending at a quarter of the distance is about a quarter as wide at its far end, so
    // asking for less than a third leaves some slack.
    EXPECT_LT(fitted[0].box.texelMetres, FitShadowBox(view).texelMetres / 3)
        << "the near slice is much sharper";
    EXPECT_FLOAT_EQ(fitted[0].farDepth, view.shadowDistance / 4);
    EXPECT_FLOAT_EQ(fitted[1].farDepth, view.shadowDistance);

    ForPointsInShadowRange(view, 11, [&](Vec3 seen, float depth) {
        // The split belongs to the near cascade: a depth exactly equal to its `farDepth` is looked
        // up in cascade 0.
        const ShadowCascade& cascade = fitted[depth > fitted[0].farDepth ? 1 : 0];
        ASSERT_TRUE(InsideClipBox(cascade.box.worldToClip, seen)) << "at view depth " << depth;
    });
}

TEST(ShadowFit, MovesInWholeTexelsSoEdgesStayStill) {
    ShadowView view;
    view.lightDirection = Vec3{0.3f, -1, 0.4f}.Normalized();
    const ShadowBox a = FitShadowBox(view);
    view.cameraPosition += {0.01f, 0, 0};  // far less than a texel
    const ShadowBox b = FitShadowBox(view);
    // The same world point lands on the same texel position (up to rounding) after the small move.
    const Vec3 p{5, 0, 20};
    // Clip x runs over 2 units across the map, so half the difference is a fraction of the map and
    // the map size turns it into texels. On a 1000-texel map a difference of 0.002 is one texel.
    const float texelsApart = (a.worldToClip.TransformPoint(p).x - b.worldToClip.TransformPoint(p).x) / 2 *
                              float(view.mapSizeTexels);
    // Being a whole number of texels apart is what counts, not being equal: 0 or 1 passes, 0.4
    // fails.
    EXPECT_NEAR(texelsApart - std::round(texelsApart), 0, 1e-2);
}

struct KeptBoxCase {
    const char* name;
    Vec3 cameraMove;
    float turnDegrees;
    Vec3 lightDirection;
    bool holds;
};

class ShadowBoxKept : public ::testing::TestWithParam<KeptBoxCase> {};

// Fits a box with a 4 metre margin, changes the view, fits again and asks whether the first box
// still serves the second. The margin stays the same for both fits, and the drawn box is the first
// argument.
TEST_P(ShadowBoxKept, WhileTheViewStaysInsideItsMargin) {
    ShadowView view;
    view.cameraPosition = {10, 6, -20};
    view.aspect = 16.0f / 9;
    view.lightDirection = Vec3{0.4f, -0.8f, 0.3f}.Normalized();
    view.marginMetres = 4;
    const ShadowBox drawn = FitShadowBox(view);
    const KeptBoxCase& c = GetParam();
    view.cameraPosition += c.cameraMove;
    view.cameraRotation = Quat::FromEuler(0, c.turnDegrees, 0);
    view.lightDirection = c.lightDirection.Normalized();
    EXPECT_EQ(ShadowBoxHolds(drawn, FitShadowBox(view)), c.holds);
}

// The small move is about 2.5 metres long, within the margin of 4, while 12 metres is beyond it.
// The sun case changes one component by 0.1 with the camera still, and that alone must give up the
// box.
INSTANTIATE_TEST_SUITE_P(
    Table, ShadowBoxKept,
    ::testing::Values(KeptBoxCase{"Still", {}, 0, {0.4f, -0.8f, 0.3f}, true},
                      KeptBoxCase{"MovedLessThanTheMargin", {2, 0.5f, 1.5f}, 0, {0.4f, -0.8f, 0.3f}, true},
                      KeptBoxCase{"DroveOnTooFar", {0, 0, 12}, 0, {0.4f, -0.8f, 0.3f}, false},
                      KeptBoxCase{"TurnedAround", {}, 90, {0.4f, -0.8f, 0.3f}, false},
                      KeptBoxCase{"SunMoved", {}, 0, {0.5f, -0.8f, 0.3f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
