// The looping widgets' edge cases: a trail with one corner, a pointer that moves on while the game
// is paused, and a sway without speed.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/effects/TrailHighlighter.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bw::game::test {
namespace {

class LoopingWidgets : public EffectsFixture {};

TEST_F(LoopingWidgets, ATrailWithOneCornerStaysThereAndGoesOnFromItsCornerWhenShownAgain) {
    // The frame stands at the origin and has no turn, so the corner's local x of 4 is also the
    // world x checked below.
    SceneObject& frame = Spawn(R"({"object": {"name": "Frame", "components": [
        {"type": "TrailHighlighter", "fields": {"cornerPositions": ["a"], "trailObject1": "light", "movespeed": 0.5}}],
      "children": [{"id": "a", "name": "A", "position": [4, 0, 0]}, {"id": "light", "name": "Light"}]}})");
    // The light starts at x 0 and has to be at x 4 after 0.55 s, a little more than the movespeed
    // of 0.5.
    engine.RunFor(0.55);
    EXPECT_NEAR(frame.FindChild("Light")->transform().Position().x, 4, 1e-3);
    // Two more seconds leave room for several further legs. With one corner the index has to come
    // back to 0 each time, so the light may not drift or leave the list.
    engine.RunFor(2);
    EXPECT_NEAR(frame.FindChild("Light")->transform().Position().x, 4, 1e-3);
    EXPECT_EQ(frame.Get<TrailHighlighter>()->currentCornerIndex, 0);
}

TEST_F(LoopingWidgets, APointerKeepsMovingWhileTheGameIsPaused) {
    SceneObject& hand = Spawn(R"({"object": {"name": "Hand", "components": [
        {"type": "HandPointerUIAnim", "fields": {"startTransform": "from", "endTransform": "to",
                                                 "handTransform": "hand", "animTimer": 1}}],
      "children": [{"id": "from", "name": "From"}, {"id": "to", "name": "To", "position": [0, -10, 0]},
                   {"id": "hand", "name": "Pointer"}]}})");
    // One frame at normal speed lets the widget start before time is scaled down.
    Frame();
    // A scale this small stands for the pause: anything moved by scaled time would still be at y 0
    // after the half second.
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(0.5);
    const float y = hand.FindChild("Pointer")->transform().Position().y;
    // The two bounds say that the pointer has left its start at 0 and is still short of its end at
    // -10.
    EXPECT_LT(y, -1);
    EXPECT_GT(y, -10);
}

TEST_F(LoopingWidgets, ASwayWithoutSpeedStaysAtItsStartPlusOneStepAlongItsRight) {
    SceneObject& buoy = Spawn(R"({"object": {"name": "Buoy", "position": [1, 2, 3], "components": [
        {"type": "LeftRightMove"}]}})");
    engine.RunFor(1);
    const Vec3 at = buoy.transform().Position();
    // The offset is one fixed step in length, not one per step. With a step of 0.02 s, x is 1.02
    // after a whole second, just as after the first step.
    EXPECT_NEAR(at.x, 1 + engine.clock().FixedStepSeconds(), 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_NEAR(at.z, 3, 1e-4);
}

}  // namespace
}  // namespace bw::game::test
