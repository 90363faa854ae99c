/*
 * Checks calls that a behaviour books by method name and the engine makes later, in scaled time.
 * Probe's ping count shows how often a call was made, and the pending queries show whether one is
 * still booked.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"

namespace bw::test {
namespace {

class TimedCallsTest : public ::testing::Test {
protected:
    Engine engine;
    Probe& probe = engine.CreateObject("A").Add<Probe>();
};

TEST_F(TimedCallsTest, FiresOnceAfterItsDelay) {
    probe.CallLater("Ping", 0.5f);
    EXPECT_TRUE(probe.IsCallPending("Ping"));
    engine.RunFor(0.45);
    EXPECT_EQ(probe.pings, 0);
    // 0.45 s is short of the 0.5 s delay and 0.51 s is past it.
    engine.RunFor(0.06);
    EXPECT_EQ(probe.pings, 1);
    EXPECT_FALSE(probe.IsCallPending("Ping"));
    engine.RunFor(2);
    EXPECT_EQ(probe.pings, 1);
}

TEST_F(TimedCallsTest, HeldByAPauseAndResumedAfterIt) {
    probe.CallLater("Ping", 1.0f);
    engine.RunFor(0.5);
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(60);
    EXPECT_EQ(probe.pings, 0);
    engine.clock().SetTimeScale(1);
    // The 60 s pause adds only 6e-9 scaled seconds, so 0.5 + 0.52 = 1.02 s passes the delay.
    engine.RunFor(0.52);
    EXPECT_EQ(probe.pings, 1);
}

TEST_F(TimedCallsTest, RepeatsUntilCancelled) {
    probe.CallRepeating("Ping", 0.1f, 0.25f);
    engine.RunFor(1.0);  // at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(probe.pings, 4);
    // The fifth call would be due at 1.1 s, inside the next second, so an unchanged count shows
    // the cancelling worked.
    probe.CancelCall("Ping");
    engine.RunFor(1.0);
    EXPECT_EQ(probe.pings, 4);
}

TEST_F(TimedCallsTest, UnknownMethodIsALoggedErrorNotACrash) {
    LogCapture log;
    probe.CallLater("NoSuchMethod", 0.1f);
    EXPECT_TRUE(log.Contains("has no callable method 'NoSuchMethod'"));
    // The unknown name is refused when booked, so nothing is left waiting to fail later.
    EXPECT_FALSE(probe.IsAnyCallPending());
}

TEST_F(TimedCallsTest, EndWithTheirBehaviour) {
    probe.CallLater("Ping", 0.1f);
    engine.Destroy(probe.object());
    engine.RunFor(1);  // would crash or count if the call outlived its behaviour
    EXPECT_EQ(engine.timedCalls().Count(), 0u);
}

}  // namespace
}  // namespace bw::test
