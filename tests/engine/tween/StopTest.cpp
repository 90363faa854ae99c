/*
 * Stops tweens one at a time, by target, by behaviour and by whole object, and checks where the
 * value is left and whether completion callbacks ran. A plain stop holds the value and stays
 * silent, while a jump to the end sets the final value and completes.
 */
#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

struct StopCase {
    const char* name;
    float delaySeconds;
    int loops;
    LoopMode mode;
    double stopAtSeconds;
    bool jumpToEnd;
    float x;  // of a linear one-second move from 0 to 1
};

class Stopping : public TweenFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, HoldsWhereItIsOrJumpsToTheEndAndCompletes) {
    const StopCase& c = GetParam();
    int done = 0;
    Tween tween = Tweens::MoveTo(transform, {1, 0, 0}, 1)
                      .WithEase(Ease::Linear)
                      .WithDelay(c.delaySeconds)
                      .Looping(c.loops, c.mode)
                      .OnDone([&] { ++done; });
    // The value is compared with no frame in between, so a stop has to act at once.
    engine.RunFor(c.stopAtSeconds);
    tween.Stop(c.jumpToEnd);
    EXPECT_NEAR(transform.Position().x, c.x, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(done, c.jumpToEnd ? 1 : 0);

    // Two more seconds would carry a tween that was still alive past the expected x. The late stop
    // asks for the end even in the cases that held, so it also shows that a stopped tween can no
    // longer be completed.
    engine.RunFor(2);
    tween.Stop(true);  // a second stop changes nothing
    EXPECT_NEAR(transform.Position().x, c.x, 1e-3f);
    EXPECT_EQ(done, c.jumpToEnd ? 1 : 0);
}

// Jumping to the end gives x = 1 wherever the tween is: in a delay before it has moved, in an
// endless loop (-1), or at 1.5 s of a ping-pong, when x is 0.5 and falling.
INSTANTIATE_TEST_SUITE_P(
    Table, Stopping,
    ::testing::Values(StopCase{"Halfway", 0, 1, LoopMode::Restart, 0.5, false, 0.5f},
                      StopCase{"HalfwayToTheEnd", 0, 1, LoopMode::Restart, 0.5, true, 1},
                      StopCase{"InItsDelay", 1, 1, LoopMode::Restart, 0.2, false, 0},
                      StopCase{"InItsDelayToTheEnd", 1, 1, LoopMode::Restart, 0.2, true, 1},
                      StopCase{"EndlessToTheEnd", 0, -1, LoopMode::Restart, 2.5, true, 1},
                      StopCase{"EndlessOnTheWayBackToTheEnd", 0, -1, LoopMode::PingPong, 1.5, true, 1}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(TweenFixture, StopAllOfATargetStopsItsTweensAndThoseItOwnsOnly) {
    SceneObject& other = engine.CreateObject("Other");
    auto& fader = mover.Add<FadingProbe>();
    int done = 0;
    auto count = [&] { ++done; };
    Tween move = Tweens::MoveTo(transform, {1, 0, 0}, 1).OnDone(count);
    Tween fade = Tweens::FadeTo(fader, 0, 1).OnDone(count);
    // A bare number has no target to be found by, so the handle ties this float to the behaviour.
    Tween owned = Tweens::Float(
                      0, 1, 1, [](float) {}, Handle<Behaviour>(&fader))
                      .OnDone(count);
    Tween others = Tweens::MoveTo(other.transform(), {1, 0, 0}, 1);
    Tween free = Tweens::Float(0, 1, 1, [](float) {});
    engine.RunFor(0.25);

    Tweens::StopAllOf(fader, true);  // the behaviour's own: the fade and the float it owns
    EXPECT_EQ(done, 2);
    EXPECT_EQ(fader.opacity, 0.0f);
    EXPECT_TRUE(move.IsPlaying());

    // Without the flag the move stops where it is and its callback stays silent, so done remains
    // 2.
    Tweens::StopAllOf(transform);
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(others.IsPlaying());
    EXPECT_TRUE(free.IsPlaying());
    // What still plays is the other object's move and the float that nobody owns.
    EXPECT_EQ(Playing(), 2u);
}

TEST_F(TweenFixture, StopAllOfAnObjectStopsTheSequencesHoldingItsTweens) {
    SceneObject& other = engine.CreateObject("Other");
    int done = 0;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::MoveTo(other.transform(), {1, 0, 0}, 1))
                            .Append(Tweens::MoveTo(transform, {0, 1, 0}, 1))
                            .OnDone([&] { ++done; });
    // At 0.5 s only the other object's move is running; the mover's own slot begins at 1 s. The
    // sequence must be found through an item that has not started.
    engine.RunFor(0.5);
    Tweens::StopAllOf(mover, true);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(done, 1);
    // Jumping to the end finishes the whole sequence, including the item on an object that was not
    // named.
    EXPECT_EQ(other.transform().Position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(transform.Position(), (Vec3{0, 1, 0}));
}

}  // namespace
}  // namespace bw::test
