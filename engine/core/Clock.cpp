#include "engine/core/Clock.h"

#include <algorithm>

namespace bw {

int Clock::BeginFrame(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, double(maxFrameSeconds));
    unscaledDeltaTime_ = float(real);
    deltaTime_ = float(real * timeScale_);
    realTime_ += real;
    time_ += real * timeScale_;
    ++frameCount_;

    physicsLag_ += real * timeScale_;
    // A small tolerance keeps 50 steps in a simulated second despite rounding of 1/60 frames.
    constexpr double kTolerance = 1e-9;
    int steps = int((physicsLag_ + kTolerance) / fixedStepSeconds_);
    physicsLag_ -= steps * double(fixedStepSeconds_);
    if (physicsLag_ < 0) physicsLag_ = 0;
    if (steps > maxPhysicsStepsPerFrame) steps = maxPhysicsStepsPerFrame, physicsLag_ = 0;
    return steps;
}

}  // namespace bw
