/*
 * Plays a one-second linear move from 0 to 1 under different loop counts and modes and checks
 * where it stands after a given time. The table test runs the engine to the row's moment, compares
 * position, playing state and callback counts, and then runs on to see that a finished tween stays
 * finished. A second test covers a count of 0, which is logged and played once.
 */
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

struct LoopCase {
    const char* name;
    int count;
    LoopMode mode;
    double atSeconds;
    float x;  // of a linear one-second move from 0 to 1
    bool playing;
    int passesDone;  // turns between passes so far; the very end is no turn
};

// Takes the parameter through WithParamInterface, because TweenFixture already brings the test
// base class that TestWithParam would add a second time.
class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlaceTheValueWithinTheRightLoop) {
    const LoopCase& c = GetParam();
    int done = 0, passes = 0;
    Tween tween = Tweens::MoveTo(transform, {1, 0, 0}, 1)
                      .WithEase(Ease::Linear)
                      .Looping(c.count, c.mode)
                      .OnDone([&] { ++done; })
                      .OnPassDone([&] { ++passes; });
    engine.RunFor(c.atSeconds);
    EXPECT_NEAR(transform.Position().x, c.x, 1e-3f);
    EXPECT_EQ(tween.IsPlaying(), c.playing);
    EXPECT_EQ(done, c.playing ? 0 : 1);
    // A finite tween that has ended counts one pass less than its loops: three loops give 2 turns
    // and one done call.
    EXPECT_EQ(passes, c.passesDone);
    // Five more seconds outlast every finite row, so a second done call would show up here; a
    // negative count never ends and must stay at 0.
    engine.RunFor(5);
    EXPECT_EQ(done, c.count < 0 ? 0 : 1);  // finite loops end once
}

INSTANTIATE_TEST_SUITE_P(
    Table, Loops,
    ::testing::Values(LoopCase{"RestartInTheSecondLoop", 3, LoopMode::Restart, 1.5, 0.5f, true, 1},
                      LoopCase{"RestartEndsAtTheEnd", 3, LoopMode::Restart, 3, 1, false, 2},
                      LoopCase{"PingPongOnTheWayBack", 2, LoopMode::PingPong, 1.25, 0.75f, true, 1},
                      LoopCase{"PingPongEvenEndsAtTheStart", 2, LoopMode::PingPong, 2, 0, false, 1},
                      LoopCase{"PingPongOddEndsAtTheEnd", 3, LoopMode::PingPong, 3, 1, false, 2},
                      LoopCase{"EndlessRestart", -1, LoopMode::Restart, 10.25, 0.25f, true, 10},
                      LoopCase{"EndlessPingPong", -1, LoopMode::PingPong, 11.25, 0.75f, true, 11}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(TweenFixture, ABadLoopCountIsLoggedAndPlaysOnce) {
    LogCapture log;
    Tween tween = Tweens::MoveTo(transform, {1, 0, 0}, 1).Looping(0);
    EXPECT_TRUE(log.Contains("a loop count of 0 plays once"));
    // One second is exactly one pass, so a count of 0 that looped on would still be playing
    // afterwards.
    engine.RunFor(1);
    EXPECT_FALSE(tween.IsPlaying());
}

}  // namespace
}  // namespace bw::test
