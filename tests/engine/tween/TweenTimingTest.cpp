/*
 * Checks on which frame tweens first move, finish and call back, by running up to the frame before
 * an event and then one frame more. The same method is applied to delays, other frame rates,
 * tweens started in the middle of a frame and durations of zero or less. The last case slows the
 * clock almost to a halt to separate scaled from unscaled time.
 */
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

struct TimingCase {
    const char* name;
    float delaySeconds, durationSeconds;
};

class TweenTiming : public TweenFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ReachesItsEndExactlyAtDelayPlusDurationAndCompletesOnce) {
    const TimingCase& c = GetParam();
    const Vec3 end{10, -2, 3};
    int steps = 0, done = 0;
    Tween tween = Tweens::MoveTo(transform, end, c.durationSeconds)
                      .WithDelay(c.delaySeconds)
                      .OnStep([&] { ++steps; })
                      .OnDone([&] { ++done; });
    // A delay of 0.5 s first moves the target on frame 30, while no delay means frame 1, as frame
    // 0 does not exist. With a duration of 1 s the delayed case ends on frame 90.
    const int firstStep = std::max(FramesIn(c.delaySeconds), 1),
              endFrame = FramesIn(c.delaySeconds + c.durationSeconds);

    engine.RunFrames(firstStep - 1);
    EXPECT_EQ(transform.Position(), Vec3{});  // still waiting
    // Together with the run above this makes endFrame - 1 frames, the last one on which the tween
    // may still be playing.
    engine.RunFrames(endFrame - firstStep);
    EXPECT_NE(transform.Position(), end);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(done, 0);

    engine.RunFrames(1);
    EXPECT_EQ(transform.Position(), end);
    EXPECT_EQ(done, 1);
    // Both the first and the last frame count as steps: 90 - 30 + 1 = 61 for the delayed case, 60
    // for the one without a delay.
    EXPECT_EQ(steps, endFrame - firstStep + 1);
    EXPECT_FALSE(tween.IsPlaying());

    engine.RunFor(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Playing(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, TweenTiming,
                         ::testing::Values(TimingCase{"OneSecond", 0, 1}, TimingCase{"Delayed", 0.5f, 1},
                                           TimingCase{"Short", 0.25f, 0.1f}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(TweenFixture, EndsOnTimeAtOtherFrameRates) {
    for (int framesPerSecond : {50, 30, 144}) {
        // These steps have no exact binary form, so their sum may miss 1 by a rounding error. The
        // tween must still end on the last frame, neither one early nor one late.
        const double step = 1.0 / framesPerSecond;
        int done = 0;
        // The callback refers to a counter that lives for one pass of the loop, and the tween
        // finishes within that pass.
        Tweens::Float(0, 1, 1, [](float) {}).OnDone([&] { ++done; });
        engine.RunFrames(framesPerSecond - 1, step);
        EXPECT_EQ(done, 0) << framesPerSecond;
        engine.RunFrames(1, step);
        EXPECT_EQ(done, 1) << framesPerSecond;
    }
}

TEST_F(TweenFixture, TheDefaultEaseIsOutQuadAndAnEaseCanBeChosen) {
    SceneObject& other = engine.CreateObject("Other");
    Tweens::MoveTo(transform, {1, 0, 0}, 1);
    Tweens::MoveTo(other.transform(), {1, 0, 0}, 1).WithEase(Ease::Linear);
    engine.RunFor(0.5);
    // Out-quad at half time gives 1 - (1 - 0.5)^2 = 0.75, against 0.5 for linear.
    EXPECT_NEAR(transform.Position().x, 0.75f, 1e-4f);
    EXPECT_NEAR(other.transform().Position().x, 0.5f, 1e-4f);
}

// Starts a tween in its first OnFrame and notes where the mover stands after that frame's tweens.
class StartsATween : public Behaviour {
public:
    std::vector<float> xAfterFrame;

protected:
    void OnFrame() override {
        // The list is empty only in the first frame, because OnAfterFrame adds an entry at the end
        // of each one. That keeps the tween from being started again.
        if (xAfterFrame.empty()) Tweens::MoveTo(transform(), {1, 0, 0}, 0.5f).WithEase(Ease::Linear);
    }
    void OnAfterFrame() override { xAfterFrame.push_back(transform().Position().x); }
};

TEST_F(TweenFixture, StartedDuringAFrameItFirstMovesInTheNextOne) {
    auto& starter = mover.Add<StartsATween>();
    engine.RunFrames(2);
    // Asserted, not just expected, because the next lines index the list.
    ASSERT_EQ(starter.xAfterFrame.size(), 2u);
    EXPECT_EQ(starter.xAfterFrame[0], 0.0f);
    EXPECT_NEAR(starter.xAfterFrame[1], 1.0f / 30, 1e-5f);  // one frame of half a second

    // Started from a completion callback: its clock runs from that frame on.
    SceneObject& other = engine.CreateObject("Other");
    Tween next;
    Tweens::MoveTo(other.transform(), {0, 1, 0}, 0.5f).OnDone([&] {
        next = Tweens::MoveTo(other.transform(), {0, 2, 0}, 0.5f);
    });
    engine.RunFor(0.5);
    EXPECT_EQ(other.transform().Position(), (Vec3{0, 1, 0}));
    // The second move starts on the frame that ends the first, so it needs 30 frames of its own:
    // still playing after 29, done on the next.
    engine.RunFrames(FramesIn(0.5) - 1);
    EXPECT_TRUE(next.IsPlaying());
    engine.RunFrames(1);
    EXPECT_EQ(other.transform().Position(), (Vec3{0, 2, 0}));
}

TEST_F(TweenFixture, NoDurationEndsInTheFirstFrameAndANegativeOneIsLogged) {
    LogCapture log;
    int done = 0;
    // The negative duration is reported at once, then the tween acts as one without length and
    // reaches its value on the first frame.
    Tweens::ScaleTo(transform, 2, -1).OnDone([&] { ++done; });
    EXPECT_TRUE(log.Contains("a duration of -1"));
    engine.RunFrames(1);
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, DuringAPauseScaledTweensHoldAndUnscaledOnesMove) {
    SceneObject& menu = engine.CreateObject("PauseMenu");
    int unscaledDone = 0;
    Tween scaled = Tweens::MoveTo(transform, {1, 0, 0}, 1);
    Tweens::MoveTo(menu.transform(), {1, 0, 0}, 1).UnscaledTime().OnDone([&] { ++unscaledDone; });
    // Unscaled time is set on the sequence alone; its item has to follow without being told.
    Sequence unscaledSequence =
        Tweens::NewSequence().Append(Tweens::ScaleTo(menu.transform(), 3, 1)).UnscaledTime();

    // Nearly zero instead of zero: one second of frames moves scaled time by about 1e-10 s, far
    // below the tolerance on x.
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(1);
    EXPECT_NEAR(transform.Position().x, 0, 1e-6f);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(menu.transform().Position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(menu.transform().LocalScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(unscaledDone, 1);
    EXPECT_FALSE(unscaledSequence.IsPlaying());

    engine.clock().SetTimeScale(1);
    // The held tween has used up almost none of its duration, so it needs this full second to
    // arrive.
    engine.RunFor(1);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace bw::test
