// How the physics world scales with the number of bodies: 10 to 3,000 boxes in stacks of two
// dropped onto a ground, every tenth stack standing in a trigger volume, simulated for four seconds
// (the fall, the landing, the rest, and the sleep that follows two seconds of rest). The cost per box
// and simulated second should stay flat from 10 boxes to 3,000.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

using bw::Vec3;

constexpr float kSimulatedSeconds = 4;
constexpr float kSpacingMetres = 2;

struct BoxField {
    bw::Engine engine;
    bw::PhysicsWorld& world = bw::PhysicsWorld::Of(engine);

    explicit BoxField(int boxes) {
        bw::SceneObject& ground = engine.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.Add<bw::BoxCollider>().SetSizeMetres({1000, 1, 1000});
        const int stacks = (boxes + 1) / 2;
        const int perRow = int(std::ceil(std::sqrt(float(stacks))));
        for (int i = 0; i < boxes; ++i) {
            int stack = i / 2, level = i % 2;
            Vec3 at{kSpacingMetres * float(stack % perRow), 0.6f + 1.05f * float(level),
                    kSpacingMetres * float(stack / perRow)};
            bw::SceneObject& box = engine.CreateObject("Box");
            box.transform().SetPosition(at);
            box.Add<bw::BoxCollider>();
            box.Add<bw::RigidBody>().SetMassKg(20);
            if (level == 0 && stack % 10 == 0) {
                bw::SceneObject& volume = engine.CreateObject("Volume");
                volume.transform().SetPosition({at.x, 1, at.z});
                auto& trigger = volume.Add<bw::BoxCollider>();
                trigger.SetSizeMetres({1.6f, 2, 1.6f});
                trigger.SetTrigger(true);
            }
        }
    }

    void Simulate(float seconds) {
        int steps = int(std::lround(seconds / engine.clock().FixedStepSeconds()));
        for (int i = 0; i < steps; ++i) world.PhysicsStep(engine.clock());
    }
};

void BoxesDropLandAndSleep(benchmark::State& state) {
    const int boxes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<BoxField>(boxes);
        field->world.PhysicsStep(field->engine.clock());  // places every collider, untimed
        state.ResumeTiming();
        field->Simulate(kSimulatedSeconds);
        state.PauseTiming();
        field.reset();
        state.ResumeTiming();
    }
    const double simulated = kSimulatedSeconds * double(state.iterations());
    state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    // Seconds of CPU per box and simulated second (shown in us).
    state.counters["per_box_sim_s"] =
        benchmark::Counter(simulated * boxes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BoxesDropLandAndSleep)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
