// One frame of 1,000 running tweens: half move scene objects, half hand numbers to a setter, with a
// mix of easings. Target: at most 100 µs per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kPairs = 500;  // one position tween and one number tween each
constexpr bw::Ease kEases[] = {bw::kDefaultEase, bw::Ease::Linear, bw::Ease::InOutSine, bw::Ease::OutBack};

void StepThousandTweens(benchmark::State& state) {
    bw::Engine engine;
    std::vector<float> values(kPairs);
    for (int i = 0; i < kPairs; ++i) {
        bw::SceneObject& object = engine.CreateObject("Mover" + std::to_string(i));
        const bw::Ease ease = kEases[i % std::size(kEases)];
        // Endless, so every frame measured steps all of them.
        bw::Tweens::MoveTo(object.transform(), {float(i), 1, 0}, 2)
            .WithEase(ease)
            .Looping(-1, bw::LoopMode::PingPong);
        bw::Tweens::Float(
            0, 1, 1.5f, [&values, i](float v) { values[std::size_t(i)] = v; }, object)
            .WithEase(ease)
            .Looping(-1, bw::LoopMode::Restart);
    }
    engine.RunFrame(bw::Clock::kHeadlessFrameSeconds);  // tweens first move in the frame after their start

    for (auto _ : state) {
        engine.RunFrame(bw::Clock::kHeadlessFrameSeconds);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = double(bw::TweenRunner::Of(engine).PlayingCount());
}

BENCHMARK(StepThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
