#pragma once
// An engine with one object to animate, and a behaviour whose opacity can be faded.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace bw::test {

class FadingProbe : public Behaviour, public OpacityTarget {
public:
    float opacity = 1;
    float Opacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }
};

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Whole frames of the headless 1/60 s step in `seconds`.
inline int FramesIn(double seconds) {
    return int(std::lround(seconds / Clock::kHeadlessFrameSeconds));
}

class TweenFixture : public ::testing::Test {
public:  // case tables reach the fixture from outside
    Engine engine;
    SceneObject& mover = engine.CreateObject("Mover");
    Transform& transform = mover.transform();

    size_t Playing() { return TweenRunner::Of(engine).PlayingCount(); }
};

}  // namespace bw::test
