// Cost of the physics world on a level-sized track: one physics step with six car-sized bodies
// (the player and five others) on a 2 km strip of 20,000 triangles with ramps, the same with a
// hundred coin triggers along the strip, and a hundred raycasts onto it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using bw::Vec3;

constexpr float kStripLengthMetres = 2000;
constexpr float kStripWidthMetres = 20;
constexpr int kSegmentsAlong = 1000;  // 1000 x 10 quads: 20,000 triangles
constexpr int kSegmentsAcross = 10;
constexpr float kCarSpeedMetresPerSecond = 25;  // 90 km/h

// Rolling waves, and every 200 m a ramp that climbs 4 m over 40 m and drops straight back.
float TrackHeight(float z) {
    float intoStretch = std::fmod(z, 200.0f);
    float ramp = intoStretch > 150 && intoStretch < 190 ? (intoStretch - 150) * 0.1f : 0;
    return 1.5f * std::sin(z / 35.0f) + ramp;
}

void AddStrip(bw::Engine& engine) {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= kSegmentsAlong; ++i) {
        float z = kStripLengthMetres * float(i) / kSegmentsAlong;
        for (int j = 0; j <= kSegmentsAcross; ++j)
            vertices.push_back({kStripWidthMetres * (float(j) / kSegmentsAcross - 0.5f), TrackHeight(z), z});
    }
    const int row = kSegmentsAcross + 1;
    for (int i = 0; i < kSegmentsAlong; ++i) {
        for (int j = 0; j < kSegmentsAcross; ++j) {
            int a = i * row + j, b = a + 1, c = a + row, d = c + 1;
            indices.insert(indices.end(), {a, c, d, a, d, b});  // both facing up
        }
    }
    engine.CreateObject("Strip").Add<bw::MeshCollider>().SetTriangles(std::move(vertices),
                                                                      std::move(indices));
}

struct Level {
    bw::Engine engine;
    bw::PhysicsWorld& world = bw::PhysicsWorld::Of(engine);
    std::vector<bw::RigidBody*> cars;

    explicit Level(int coinCount = 0) {
        AddStrip(engine);
        for (int i = 0; i < 6; ++i) {
            float x = -7.5f + 3 * float(i), z = 10 + 6 * float(i);
            bw::SceneObject& car = engine.CreateObject(i == 0 ? "Player" : "Car");
            car.transform().SetPosition({x, TrackHeight(z) + 1.0f, z});
            car.Add<bw::BoxCollider>().SetSizeMetres({1.9f, 1.4f, 4.2f});
            auto& body = car.Add<bw::RigidBody>();
            body.SetMassKg(1200);
            body.SetNeverSleeps(true);
            cars.push_back(&body);
        }
        for (int i = 0; i < coinCount; ++i) {
            float z = 20 + 19 * float(i);
            bw::SceneObject& coin = engine.CreateObject("Coin");
            coin.tag = "Coin";
            coin.transform().SetPosition({0, TrackHeight(z) + 1.0f, z});
            auto& sphere = coin.Add<bw::SphereCollider>();
            sphere.SetRadiusMetres(1.5f);
            sphere.SetTrigger(true);
        }
        for (int i = 0; i < 50; ++i) Step();  // land and settle
    }

    // What a car controller does every step: hold the speed along the track; back to the start
    // at the end of the strip or after falling off it.
    void Drive() {
        for (bw::RigidBody* car : cars) {
            Vec3 at = car->transform().Position();
            if (at.z > kStripLengthMetres - 50 || at.y < -20) {
                car->SetPose({at.x, TrackHeight(10) + 1.0f, 10}, bw::Quat::Identity());
                car->SetAngularVelocityRadiansPerSecond(Vec3::Zero());
            }
            Vec3 v = car->VelocityMetresPerSecond();
            car->SetVelocityMetresPerSecond({v.x, v.y, kCarSpeedMetresPerSecond});
        }
    }
    void Step() {
        Drive();
        world.PhysicsStep(engine.clock());
    }
};

void PhysicsStepSixCarsOnLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.Step();
}
BENCHMARK(PhysicsStepSixCarsOnLevel)->Unit(benchmark::kMicrosecond);

void PhysicsStepSixCarsAmongHundredCoins(benchmark::State& state) {
    Level level(100);
    for (auto _ : state) level.Step();
}
BENCHMARK(PhysicsStepSixCarsAmongHundredCoins)->Unit(benchmark::kMicrosecond);

void HundredRaycastsOntoLevel(benchmark::State& state) {
    Level level;
    // The same hundred rays every time, spread over the strip.
    std::vector<Vec3> origins;
    origins.reserve(100);
    unsigned seed = 12345;
    auto next = [&seed] { return float(seed = seed * 1664525u + 1013904223u) / 4294967296.0f; };
    for (int i = 0; i < 100; ++i)
        origins.push_back({kStripWidthMetres * (next() - 0.5f), 30, kStripLengthMetres * next()});
    int hits = 0;
    for (auto _ : state)
        for (Vec3 origin : origins) hits += level.world.Raycast(origin, {0, -1, 0}, 100).has_value();
    benchmark::DoNotOptimize(hits);
    state.counters["per_ray"] = benchmark::Counter(100.0 * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HundredRaycastsOntoLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
