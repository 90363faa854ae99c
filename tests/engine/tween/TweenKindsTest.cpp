/*
 * Runs one shared check over the different kinds of tween: the value is untouched at the start,
 * halfway at half time and exact at the end. Each table row supplies a function that starts the
 * tween and one that reads the animated value back as a float, both working on the fixture passed
 * to them.
 */
#include <functional>
#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

// Declared early because the case table's functions take the fixture, while the fixture's base
// class needs the case type.
class TweenKind;

struct KindCase {
    const char* name;
    std::function<Tween(TweenKind&)> start;  // a one-second tween
    std::function<float(TweenKind&)> read;
    float from, to;
};

// A child of a moved, scaled parent, so world and local values differ; a fading behaviour; a number.
class TweenKind : public TweenFixture, public ::testing::WithParamInterface<KindCase> {
public:
    SceneObject& child = engine.CreateObject("Child", &mover);
    // The child sits at the parent's origin, so its world x is 10 while its local x is 0.
    Transform& placed = child.transform();
    FadingProbe& fader = child.Add<FadingProbe>();
    float number = 0;

    TweenKind() {
        transform.SetPosition({10, 0, 0});
        transform.SetLocalScale({2, 2, 2});
    }
};

TEST_P(TweenKind, PassesTheMiddleAndEndsOnTheValue) {
    const KindCase& c = GetParam();
    // Linear easing is set here for every row, since the midpoint check needs half the time to
    // mean half the way.
    c.start(*this).WithEase(Ease::Linear);
    // No frame has run yet, so starting a tween must not change the value by itself.
    EXPECT_FLOAT_EQ(c.read(*this), c.from);
    engine.RunFor(0.5);
    EXPECT_NEAR(c.read(*this), (c.from + c.to) / 2, 1e-3f);
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(c.read(*this), c.to);
}

using K = TweenKind;
// The uniform scale row reads the sum of three axes, 3 to 9, so an axis left behind would show.
// Opacity runs downwards, from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenKind,
    ::testing::Values(
        KindCase{"WorldPosition",
                 [](K& k) {
                     // World x 20 is local x (20 - 10) / 2 = 5, so a mix-up of the two spaces
                     // would miss the expected values.
                     return Tweens::MoveTo(k.placed, {20, 0, 0}, 1);
                 },
                 [](K& k) { return k.placed.Position().x; }, 10, 20},
        KindCase{"LocalPosition",
                 [](K& k) {
                     return Tweens::MoveLocalTo(k.placed, {0, 4, 0}, 1);
                 },
                 [](K& k) { return k.placed.LocalPosition().y; }, 0, 4},
        KindCase{
            "UniformScale", [](K& k) { return Tweens::ScaleTo(k.placed, 3, 1); },
            [](K& k) { return k.placed.LocalScale().x + k.placed.LocalScale().y + k.placed.LocalScale().z; },
            3, 9},
        KindCase{"ScaleOfOneAxis",
                 [](K& k) {
                     // Only z differs from its starting scale, and z is the axis that is read.
                     return Tweens::ScaleTo(k.placed, {1, 1, 5}, 1);
                 },
                 [](K& k) { return k.placed.LocalScale().z; }, 1, 5},
        KindCase{"Opacity", [](K& k) { return Tweens::FadeTo(k.fader, 0, 1); },
                 [](K& k) { return k.fader.opacity; }, 1, 0},
        KindCase{"Float", [](K& k) { return Tweens::Float(0, 4, 1, [&k](float v) { k.number = v; }); },
                 [](K& k) { return k.number; }, 0, 4},
        KindCase{"Int", [](K& k) { return Tweens::Int(0, 10, 1, [&k](int v) { k.number = float(v); }); },
                 [](K& k) { return k.number; }, 0, 10}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace bw::test
