#pragma once
// Times drawn frames on the software rasteriser for a benchmark: every iteration runs one engine
// frame (after `beforeFrame`, for what a frame must be given anew) and waits for the finished
// picture; the median and 90th percentile and the renderer's last frame figures become counters.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace bw::bench {

inline void TimeDrawnFrames(benchmark::State& state, Engine& engine, const Renderer& renderer,
                            const std::function<void()>& beforeFrame = {}) {
    glFinish();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (beforeFrame) beforeFrame();
        engine.RunFrame(1.0 / 60);
        glFinish();  // the software rasteriser works behind the call; wait for the finished picture
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const RenderStats& stats = renderer.Stats();
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["meshes_drawn"] = stats.meshesDrawn;
    state.counters["meshes_culled"] = stats.meshesCulled;
    state.counters["triangles"] = stats.trianglesDrawn;
    state.counters["shadow_casters"] = stats.shadowCasters;
}

}  // namespace bw::bench
