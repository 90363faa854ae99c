/*
 * Checks the easing curves by value: each row of the table names a curve, a time and the result
 * expected there, and a single test runs on every row. That test first pins what the curves share,
 * exact 0 and 1 at the ends and no movement outside them, and then the row's own point. Most
 * curves are sampled at 0.5, the in-out ones at 0.25 and mostly at 0.75 too, where their two
 * halves differ. A separate test fixes which curve is the default.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

namespace bw::test {
namespace {

// For example, InQuad at 0.5 gives 0.5 * 0.5 = 0.25, OutQuad mirrors it to 1 - 0.25 = 0.75, and
// InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125.
struct EaseCase {
    const char* name;
    Ease ease;
    float t;
    float expected;  // the curve's value at t
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ExactAtTheEndsKnownBetween) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, without tolerance, so that an eased value starts and lands on
    // its end values and not a rounding error beside them.
    EXPECT_EQ(Eased(c.ease, 0), 0.0f);
    EXPECT_EQ(Eased(c.ease, 1), 1.0f);
    EXPECT_EQ(Eased(c.ease, -0.5f), 0.0f);  // outside 0..1 holds at the ends
    EXPECT_EQ(Eased(c.ease, 1.5f), 1.0f);
    // The table's values are rounded decimals, hence the small tolerance. There is no check that
    // results stay within 0..1, because the back and elastic curves overshoot: OutBack is about
    // 1.088 at 0.5.
    EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-5f);
}

// In-out curves are 0.5 at the middle by construction, so they are checked on each half instead.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f, 0.5f},
                      EaseCase{"InQuad", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{"InOutQuadLate", Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{"InCubic", Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{"OutCubic", Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{"InOutCubic", Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{"InOutCubicLate", Ease::InOutCubic, 0.75f, 0.9375f},
                      EaseCase{"InSine", Ease::InSine, 0.5f, 0.2928932f},    // 1 - cos(pi/4)
                      EaseCase{"OutSine", Ease::OutSine, 0.5f, 0.7071068f},  // sin(pi/4)
                      EaseCase{"InOutSine", Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{"InOutSineLate", Ease::InOutSine, 0.75f, 0.8535534f},
                      EaseCase{"InExpo", Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
                      EaseCase{"OutExpo", Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{"InOutExpo", Ease::InOutExpo, 0.25f, 0.015625f},
                      EaseCase{"InOutExpoLate", Ease::InOutExpo, 0.75f, 0.984375f},
                      EaseCase{"InBack", Ease::InBack, 0.5f, -0.0876975f},  // pulls back below the start
                      EaseCase{"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{"InOutBack", Ease::InOutBack, 0.25f, -0.0996818f},
                      EaseCase{"InOutBackLate", Ease::InOutBack, 0.75f, 1.0996818f},
                      EaseCase{"InElastic", Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{"OutElastic", Ease::OutElastic, 0.5f, 1.015625f},
                      EaseCase{"InOutElastic", Ease::InOutElastic, 0.25f, 0.0119694f},
                      EaseCase{"InOutElasticLate", Ease::InOutElastic, 0.75f, 0.9880306f},
                      EaseCase{"InBounce", Ease::InBounce, 0.5f, 0.234375f},
                      EaseCase{"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{"InOutBounce", Ease::InOutBounce, 0.25f, 0.1171875f},
                      EaseCase{"InOutBounceLate", Ease::InOutBounce, 0.75f, 0.8828125f}),
    [](const auto& info) { return std::string{info.param.name}; });

// Pins the default by name, so that changing it takes a deliberate edit here as well.
TEST(Ease, TheDefaultIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace bw::test
