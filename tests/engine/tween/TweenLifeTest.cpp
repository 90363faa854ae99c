// Targets that die under a tween, and callbacks that start and stop tweens while the runner steps.
#include <functional>
#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

// The case type names the fixture in its function signatures, and the fixture's base names the
// case type, so one of them has to be declared first.
class TweenLife;

struct DeathCase {
    const char* name;
    std::function<Tween(TweenLife&)> start;  // a one-second tween
    // Removes whatever the tween depends on; it may run frames itself.
    std::function<void(TweenLife&)> kill;
};

class TweenLife : public TweenFixture, public ::testing::WithParamInterface<DeathCase> {
public:
    FadingProbe& fader = mover.Add<FadingProbe>();
    // Separate from the mover, so it can be destroyed without touching an animated transform.
    SceneObject& owner = engine.CreateObject("Owner");
};

TEST_P(TweenLife, ADestroyedTargetEndsItsTweenSilently) {
    const DeathCase& c = GetParam();
    int steps = 0, done = 0;
    Tween tween = c.start(*this).OnStep([&] { ++steps; }).OnDone([&] { ++done; });
    // A quarter of the one-second tween has passed, so it is destroyed in mid-flight with its
    // completion still ahead.
    engine.RunFor(0.25);
    c.kill(*this);
    // Read after the kill and not before it, because the deferred case runs one more frame in
    // which the tween still steps.
    const int stepsBefore = steps;
    engine.RunFor(2);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(tween.IsPlaying());
    // The runner has to drop the tween as well, not just skip it.
    EXPECT_EQ(Playing(), 0u);
    tween.Stop(true);  // stopping it afterwards touches nothing
    EXPECT_EQ(done, 0);
}

using L = TweenLife;
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLife,
    ::testing::Values(DeathCase{"Transform",
                                [](L& l) {
                                    return Tweens::MoveTo(l.transform, {1, 0, 0}, 1);
                                },
                                [](L& l) { l.engine.DestroyNow(l.mover); }},
                      DeathCase{"FadedBehaviour", [](L& l) { return Tweens::FadeTo(l.fader, 0, 1); },
                                [](L& l) { l.engine.DestroyNow(l.fader); }},
                      DeathCase{"OwnerOfANumber",
                                [](L& l) {
                                    // The setter touches no object, so the owner's handle is the
                                    // only thing that can end this tween early.
                                    return Tweens::Float(
                                        0, 1, 1, [](float) {}, Handle<SceneObject>(&l.owner));
                                },
                                [](L& l) { l.engine.DestroyNow(l.owner); }},
                      DeathCase{"ObjectDestroyedAtTheEndOfTheFrame",
                                [](L& l) { return Tweens::ScaleTo(l.transform, 2, 1); },
                                [](L& l) {
                                    // This request is carried out at the end of a frame, unlike
                                    // DestroyNow in the other rows, so a frame has to run before
                                    // the target is gone.
                                    l.engine.Destroy(l.mover);
                                    l.engine.RunFrames(
                                        1);  // the tween still steps in the frame of the request
                                }}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(TweenFixture, ASequenceWhoseTargetDiesEndsSilently) {
    SceneObject& doomed = engine.CreateObject("Doomed");
    // Counts the callback item and the sequence's completion together; neither may run.
    int later = 0;
    Sequence sequence = Tweens::NewSequence()
                            .Append(Tweens::MoveTo(doomed.transform(), {1, 0, 0}, 0.5f))
                            .Append(Tweens::MoveTo(transform, {1, 0, 0}, 0.5f))
                            .AppendCallback([&] { ++later; })
                            .OnDone([&] { ++later; });
    engine.RunFor(0.25);
    // The first item is halfway through its slot. The second animates a living object, but it must
    // not start either, so the mover stays at the origin.
    engine.DestroyNow(doomed);
    engine.RunFor(2);
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_EQ(later, 0);
    EXPECT_EQ(transform.Position(), Vec3{});
}

TEST_F(TweenFixture, CallbacksMayStartAndStopTweensWhileTheRunnerSteps) {
    SceneObject& other = engine.CreateObject("Other");
    int followUps = 0, otherDone = 0;
    Tween chained;
    // Declared before it is assigned, so that the step callback can capture it by reference and
    // stop its own tween.
    Tween self;
    Tweens::MoveTo(other.transform(), {0, 0, 1}, 2).OnDone([&] { ++otherDone; });
    self = Tweens::MoveTo(transform, {1, 0, 0}, 1).WithEase(Ease::Linear).OnStep([&] {
        // With linear easing x reaches 0.5 after half a second, which is where the run below stops
        // to look.
        if (transform.Position().x < 0.5f) return;
        self.Stop(true);  // itself, from its own step
        // Ends another object's tween, due at 2 s, from inside this one's step. Its callback must
        // still run, and only once.
        Tweens::StopAllOf(other, true);
        chained = Tweens::ScaleTo(transform, 2, 0.5f).OnDone([&] {
            ++followUps;
            // Started from a completion callback that was itself started from a step callback. The
            // counter is a local of the test and outlives both tweens.
            Tweens::MoveTo(transform, {5, 0, 0}, 0.5f).OnDone([&] { ++followUps; });
        });
    });
    engine.RunFor(0.5);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(self.IsPlaying());
    EXPECT_EQ(otherDone, 1);
    EXPECT_EQ(other.transform().Position(), (Vec3{0, 0, 1}));
    // The scale and the move that follows it take 0.5 s each, so 1.1 s covers both with a little
    // to spare.
    engine.RunFor(1.1);
    EXPECT_EQ(followUps, 2);
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(transform.Position(), (Vec3{5, 0, 0}));
    EXPECT_EQ(Playing(), 0u);
}

}  // namespace
}  // namespace bw::test
