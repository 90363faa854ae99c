#pragma once
// Frames run with the ad network's and the analytics' worker threads idle before each. Their
// answers then land on the same frame whatever the machine's load: a test that only runs frames
// lets a slow thread's answer slip past the frame it checks.
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsSdk.h"

namespace bw::test {

inline void RunSettledFrame(Engine& engine) {
    AdNetwork::Of(engine).WaitUntilIdle();
    AnalyticsSdk::Of(engine).WaitUntilIdle();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

inline void RunSettled(Engine& engine, double seconds) {
    const long frames = std::lround(seconds / Clock::kHeadlessFrameSeconds);
    for (long frame = 0; frame < frames; ++frame) RunSettledFrame(engine);
}

}  // namespace bw::test
