// Frame overhead of the behaviour run list: the cost the engine adds per behaviour per frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

// Does the least a real behaviour does: touches its own state every frame and physics step.
class Ticker : public bw::Behaviour {
public:
    long frames = 0;

protected:
    void OnPhysicsStep() override { ++frames; }
    void OnFrame() override { ++frames; }
    void OnAfterFrame() override { ++frames; }
};

void FramePerBehaviour(benchmark::State& state) {
    const int count = int(state.range(0));
    bw::Engine engine;
    for (int i = 0; i < count; ++i) engine.CreateObject("Ticker").Add<Ticker>();
    engine.RunFrame(1.0 / 60);  // first frames out of the way
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    // Seconds per behaviour-frame, shown scaled (ns).
    state.counters["per_behaviour"] =
        benchmark::Counter(double(count) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FramePerBehaviour)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Leaves every per-frame callback empty, as most of a scene's behaviours do (UI elements, colliders).
class Idle : public bw::Behaviour {};

// A frame of 10 working behaviours among many idle ones: what the idle ones still cost a frame.
void FrameAmongIdleBehaviours(benchmark::State& state) {
    const int idle = int(state.range(0));
    bw::Engine engine;
    for (int i = 0; i < idle; ++i) {
        engine.CreateObject("Idle").Add<Idle>();
        if (i % (idle / 10) == 0) engine.CreateObject("Ticker").Add<Ticker>();
    }
    engine.RunFrames(2);  // first frames out of the way
    for (auto _ : state) engine.RunFrame(1.0 / 60);
    state.counters["per_idle"] = benchmark::Counter(
        double(idle) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameAmongIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
