/*
 * Builds sequences of tweens, callbacks and gaps, steps the engine by counted frames and compares
 * what ran, and when, with the planned timeline. Callbacks made by Note write their label and the
 * frame number to a shared journal, so one comparison covers both order and timing. Other cases
 * cover looping, nesting and items that a sequence refuses.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> journal;
    // The label is captured by value because the callback runs long after the argument is gone.
    // The frame number is read when the callback runs, not when it is made.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(engine.clock().FrameCount())); };
    }
};

TEST_F(SequenceTest, PlacesAppendedJoinedInsertedAndCallbackItemsOnOneTimeline) {
    SceneObject& a = engine.CreateObject("A");
    SceneObject& b = engine.CreateObject("B");
    SceneObject& c = engine.CreateObject("C");
    SceneObject& d = engine.CreateObject("D");
    Tweens::NewSequence()
        .Append(Tweens::MoveTo(a.transform(), {1, 0, 0}, 0.5f).OnDone(Note("A")))  // 0 .. 0.5
        .Join(Tweens::MoveTo(b.transform(), {1, 0, 0}, 1).OnDone(Note("B")))       // 0 .. 1
        .AppendCallback(Note("callback"))                                          // at 1
        .AppendInterval(0.5f)
        .Insert(0.25f, Tweens::MoveTo(c.transform(), {1, 0, 0}, 0.25f).OnDone(Note("C")))  // 0.25 .. 0.5
        .Append(Tweens::MoveTo(d.transform(), {1, 0, 0}, 0.5f).OnDone(Note("D")))          // 1.5 .. 2
        .OnDone(Note("sequence"));

    // Stops at frame 14, one short of frame 15 where the slot at 0.25 s begins.
    engine.RunFrames(FramesIn(0.25) - 1);
    EXPECT_EQ(c.transform().Position(), Vec3{});  // its slot has not begun
    // Adds 90 - 15 = 75 frames, which reaches frame 89, again one short of the slot at 1.5 s.
    engine.RunFrames(FramesIn(1.5) - FramesIn(0.25));
    EXPECT_EQ(d.transform().Position(), Vec3{});
    // The extra frame makes up for the one held back above, so the run ends on frame 120, exactly
    // 2 s.
    engine.RunFrames(FramesIn(2) - FramesIn(1.5) + 1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"A@30", "C@30", "B@60", "callback@60", "D@120", "sequence@120"}));
    EXPECT_EQ(d.transform().Position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(Playing(), 0u);
}

TEST_F(SequenceTest, ATweenReadsItsStartWhenItsSlotBegins) {
    Tweens::NewSequence()
        .Append(Tweens::MoveTo(transform, {1, 0, 0}, 1).WithEase(Ease::Linear))
        .Append(Tweens::MoveTo(transform, {1, 1, 0}, 1).WithEase(Ease::Linear));
    engine.RunFor(1.5);
    ExpectNear(transform.Position(), {1, 0.5f, 0}, 1e-3f);
    engine.RunFor(0.5);
    EXPECT_EQ(transform.Position(), (Vec3{1, 1, 0}));
}

TEST_F(SequenceTest, RestartingLoopsReplayItemsAndCallbacksThenCompleteOnce) {
    int starts = 0, ends = 0;
    Sequence sequence = Tweens::NewSequence()
                            .AppendCallback([&] { ++starts; })
                            .Append(Tweens::MoveTo(transform, {1, 0, 0}, 0.5f).WithEase(Ease::Linear))
                            .AppendCallback([&] { ++ends; })
                            .Looping(3)
                            .OnDone(Note("done"));
    // One pass lasts 0.5 s, so 0.75 s is halfway through the second: two starts, one end, and x
    // back at 0.5 after the restart.
    engine.RunFor(0.75);
    EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 1);
    engine.RunFor(0.75);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
    // Three passes of 30 frames finish on frame 90, and the sequence's own callback runs once, not
    // once per pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"done@90"}));
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(SequenceTest, ItemsPassedInOneStepRunInTimelineOrder) {
    SceneObject& c = engine.CreateObject("C");
    Tweens::NewSequence()
        .Append(Tweens::MoveTo(transform, {1, 0, 0}, 0.5f).OnDone(Note("A")))
        .AppendCallback(Note("callback"))
        .Insert(0.3f, Tweens::MoveTo(c.transform(), {1, 0, 0}, 0.1f).OnDone(Note("C")));
    // The second step covers 0.25 to 0.5 s and so swallows C's whole slot, 0.3 to 0.4 s. A is
    // still noted first although it ends later, because its slot begins earlier.
    engine.RunFrames(2, 0.25);
    EXPECT_EQ(journal, (std::vector<std::string>{"A@2", "C@2", "callback@2"}));
}

TEST_F(SequenceTest, PingPongLoopsPlayTheTimelineBackwards) {
    Tweens::NewSequence()
        .Append(Tweens::MoveTo(transform, {1, 0, 0}, 1).WithEase(Ease::Linear))
        .Append(Tweens::MoveTo(transform, {1, 1, 0}, 1).WithEase(Ease::Linear))
        .Looping(2, LoopMode::PingPong);
    // The timeline is 2 s long, so 2.5 s is 0.5 s into the way back, the same place as 1.5 s going
    // forward. One second later it stands at 0.5 s, inside the first move.
    engine.RunFor(2.5);
    ExpectNear(transform.Position(), {1, 0.5f, 0}, 1e-3f);
    engine.RunFor(1);
    ExpectNear(transform.Position(), {0.5f, 0, 0}, 1e-3f);
    engine.RunFor(0.5);
    EXPECT_EQ(transform.Position(), Vec3{});
}

TEST_F(SequenceTest, SequencesNest) {
    Sequence inner = Tweens::NewSequence()
                         .AppendCallback(Note("inner starts"))
                         .Append(Tweens::ScaleTo(transform, 2, 0.5f).OnDone(Note("scaled")));
    Tweens::NewSequence()
        .Append(Tweens::MoveTo(transform, {1, 0, 0}, 0.5f))
        .Append(inner)
        .OnDone(Note("outer"));
    // The inner timeline starts after the 0.5 s move, so its times shift by 30 frames: its
    // callback at 30, its scale done at 60, together with the outer end.
    engine.RunFor(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner starts@30", "scaled@60", "outer@60"}));
}

TEST_F(SequenceTest, RefusesItemsItCannotDrive) {
    LogCapture log;
    Tween alone = Tweens::MoveTo(transform, {1, 0, 0}, 1);
    Sequence sequence = Tweens::NewSequence();
    // One frame is enough to start both the lone tween and the empty sequence, which is what the
    // two refusals below depend on.
    engine.RunFrames(1);
    sequence.Append(alone);
    EXPECT_TRUE(log.Contains("items go in before it starts playing"));

    // This sequence has not run yet, so the refusal comes from the tween's state and not from the
    // sequence's.
    Sequence fresh = Tweens::NewSequence().Append(alone);
    EXPECT_TRUE(log.Contains("cannot take a tween that has played on its own"));
    fresh.Append(fresh);
    EXPECT_TRUE(log.Contains("cannot take a sequence into itself"));

    engine.RunFor(1);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));  // it went on by itself
}

}  // namespace
}  // namespace bw::test
