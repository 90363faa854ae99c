/*
 * Samples a shaken position once per frame and tracks how far it swings to either side and how
 * often it crosses its start. The loop leaves out the last frame, which is checked on its own for
 * an exact return to the start.
 */
#include <algorithm>
#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

struct ShakeCase {
    const char* name;
    float elasticity;
    bool swingsPastTheStart;
};

class Shaking : public TweenFixture, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(Shaking, SwingsAlongItsStrengthAndComesToRestExactlyAtTheStart) {
    const ShakeCase& c = GetParam();
    const Vec3 start{1, 2, 3}, strength{0, 0.5f, 0};
    constexpr int kVibrato = 5;
    transform.SetLocalPosition(start);
    Tweens::Shake(transform, strength, 1, kVibrato, c.elasticity).WithEase(Ease::Linear);

    float furthest = 0, furthestBack = 0;
    int turns = 0;  // crossings of the start, one between each swing out and back
    float before = 0;
    for (int frame = 0; frame < FramesIn(1) - 1; ++frame) {
        engine.RunFrames(1);
        const Vec3 offset = transform.LocalPosition() - start;
        EXPECT_EQ(offset.x, 0.0f);
        EXPECT_EQ(offset.z, 0.0f);
        furthest = std::max(furthest, offset.y);
        furthestBack = std::min(furthestBack, offset.y);
        if ((before > 0 && offset.y < 0) || (before < 0 && offset.y > 0)) ++turns;
        // Samples that land exactly on the start are skipped, so a change of side across such a
        // frame still counts as one crossing.
        if (offset.y != 0) before = offset.y;
    }
    engine.RunFrames(1);
    EXPECT_EQ(transform.LocalPosition(), start);

    EXPECT_GT(furthest, 0.3f);
    EXPECT_LE(furthest, strength.y);
    if (c.swingsPastTheStart) {
        EXPECT_LT(furthestBack, -0.3f);
        // Five swings out and back make ten half swings, with 2 * 5 - 1 = 9 crossings between
        // them.
        EXPECT_EQ(turns, 2 * kVibrato - 1);
    } else {
        // The minimum starts at 0, so equality means that no sample went below the start.
        EXPECT_EQ(furthestBack, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Shaking,
                         ::testing::Values(ShakeCase{"Elastic", 1, true}, ShakeCase{"Stiff", 0, false}),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace bw::test
