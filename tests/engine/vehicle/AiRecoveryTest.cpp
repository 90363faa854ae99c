/*
 * Feeds the recovery watch hand-made steps, without an engine or a car, and checks when it asks to
 * drive, reverse or reset. The watch keeps its own time between calls, so successive holds on one
 * object add up and the order of the calls is part of each test.
 */
#include <gtest/gtest.h>

#include "engine/vehicle/AiRecovery.h"

namespace bw::test {
namespace {

constexpr float kStep = 1.0f / 50;

/// Steps the watch for `seconds` with the car at a fixed distance from its way-point; the last action.
AiRecoveryAction Hold(AiRecovery& watch, float seconds, float distance = 30, float headingOff = 0,
                      float drop = 0) {
    // Only the action of the last step is returned, so a change that comes and goes within one
    // hold is not seen.
    AiRecoveryAction action = AiRecoveryAction::Drive;
    for (float t = 0; t < seconds; t += kStep)
        action = watch.Step({}, kStep, distance, false, headingOff, drop);
    return action;
}

TEST(AiRecovery, BacksOffTwiceWithoutHeadwayThenPutsTheCarBack) {
    AiRecovery watch;
    EXPECT_EQ(Hold(watch, 1.4f), AiRecoveryAction::Drive);
    EXPECT_EQ(Hold(watch, 0.2f), AiRecoveryAction::Reverse) << "1.5 s without headway";
    EXPECT_EQ(Hold(watch, 1.0f), AiRecoveryAction::Reverse);
    EXPECT_EQ(Hold(watch, 0.3f), AiRecoveryAction::Drive) << "backed off for 1.2 s";
    EXPECT_EQ(Hold(watch, 0.3f), AiRecoveryAction::Reverse) << "the second try after 3 s";
    // By now 4.7 s have passed: the second try began at 3 s and ended after 1.2 s, at 4.2 s. The
    // next hold takes the total to 6.3 s, past the limit.
    EXPECT_EQ(Hold(watch, 1.5f), AiRecoveryAction::Drive);
    EXPECT_EQ(Hold(watch, 1.6f), AiRecoveryAction::Reset) << "6 s without headway";
}

TEST(AiRecovery, HeadwayOrAPassedWayPointStartsTheWatchAgain) {
    AiRecovery watch;
    Hold(watch, 1.4f);
    // These 20 steps take the total to 1.8 s, which would bring on a reverse if getting closer did
    // not restart the count.
    for (float d = 30; d > 20; d -= 0.5f)
        EXPECT_EQ(watch.Step({}, kStep, d, false, 0, 0), AiRecoveryAction::Drive);
    EXPECT_EQ(Hold(watch, 1.4f, 20), AiRecoveryAction::Drive) << "the 1.5 s count from the last headway";
    // The distance jumps from 20 to 50 m, which is no headway; the passed flag alone has to
    // restart the count.
    EXPECT_EQ(watch.Step({}, kStep, 50, true, 0, 0), AiRecoveryAction::Drive);
    EXPECT_EQ(Hold(watch, 1.4f, 50), AiRecoveryAction::Drive);
}

TEST(AiRecovery, TurnedRoundForLongOrFallenOffIsPutBack) {
    AiRecovery turned;
    // Making headway backwards does not count: it faces the wrong way.
    AiRecoveryAction action = AiRecoveryAction::Drive;
    // The distance shrinks by 0.1 m a step, or 5 m/s, so lack of headway cannot be the cause of
    // the reset.
    for (float t = 0, d = 100; t < 6.1f; t += kStep, d -= 0.1f)
        action = turned.Step({}, kStep, d, false, 170, 0);
    EXPECT_EQ(action, AiRecoveryAction::Reset);

    AiRecovery fallen;
    // A drop needs no waiting time: a single step on either side of 8 m decides.
    EXPECT_EQ(fallen.Step({}, kStep, 30, false, 0, 7.9f), AiRecoveryAction::Drive);
    EXPECT_EQ(fallen.Step({}, kStep, 30, false, 0, 8.1f), AiRecoveryAction::Reset);
}

}  // namespace
}  // namespace bw::test
