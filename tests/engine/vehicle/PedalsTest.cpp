/*
 * Checks, case by case, how throttle, brake, flags and forward speed become one drive and one
 * brake demand. Resolve is called on plain values, so no engine is needed and each table row
 * stands alone.
 */
#include <gtest/gtest.h>

#include "engine/vehicle/Pedals.h"

namespace bw::test {
namespace {

struct PedalCase {
    const char* name;
    // Rows name just the inputs they care about; the others keep the defaults of the struct.
    PedalInputs in;
    PedalDemand expected;
};

class PedalRules : public ::testing::TestWithParam<PedalCase> {};

TEST_P(PedalRules, TurnInputsAndFlagsIntoOneDriveAndOneBrake) {
    const PedalDemand out = Pedals::Resolve(GetParam().in);
    // Drive is signed, and a negative value means reverse: a brake of 0.6 at 0.5 km/h gives -0.6.
    EXPECT_FLOAT_EQ(out.drive, GetParam().expected.drive);
    EXPECT_FLOAT_EQ(out.brake, GetParam().expected.brake);
}

// Direction decides what a pedal does: throttle 0.8 at -10 km/h becomes brake 0.8. The
// always-brake flag differs from the pedal in that it holds a standing car instead of reversing
// it.
INSTANTIATE_TEST_SUITE_P(
    Table, PedalRules,
    ::testing::Values(
        PedalCase{"ThrottleDrivesForward", {.throttle = 0.7f, .forwardSpeedKmh = 40}, {0.7f, 0}},
        PedalCase{
            "BrakeWinsWhileRollingForward", {.throttle = 1, .brake = 0.4f, .forwardSpeedKmh = 40}, {0, 0.4f}},
        PedalCase{"BrakeAtAStandstillReverses", {.brake = 0.6f, .forwardSpeedKmh = 0.5f}, {-0.6f, 0}},
        PedalCase{"BrakeKeepsReversing", {.brake = 1, .forwardSpeedKmh = -10}, {-1, 0}},
        PedalCase{"ThrottleBrakesARollBackwards", {.throttle = 0.8f, .forwardSpeedKmh = -10}, {0, 0.8f}},
        PedalCase{"BothAtAStandstillHold", {.throttle = 1, .brake = 0.5f}, {0, 0.5f}},
        PedalCase{
            "AlwaysAccelerateIgnoresTheThrottle", {.alwaysAccelerate = true, .forwardSpeedKmh = 20}, {1, 0}},
        PedalCase{"AlwaysBrakeNeverReverses", {.throttle = 1, .alwaysBrake = true}, {0, 1}},
        PedalCase{"PermanentBrakeOverEverything",
                  {.throttle = 1, .alwaysAccelerate = true, .permanentBrake = true, .forwardSpeedKmh = 90},
                  {0, 1}},
        PedalCase{"OutOfRangeIsClamped", {.throttle = 3, .forwardSpeedKmh = 40}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
