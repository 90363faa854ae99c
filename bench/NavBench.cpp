// Navigation costs at level size: building the mesh of a 200 m x 200 m ground with 50 box obstacles,
// and one path query across it.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"

namespace {

constexpr float kGroundMetres = 200.0f;
constexpr int kObstacles = 50;

bw::NavGeometry LevelGeometry() {
    bw::NavGeometry g;
    g.AddBox({{0, -0.5f, 0}, {kGroundMetres, 1, kGroundMetres}});
    std::mt19937 random(2024);  // the same level on every run
    std::uniform_real_distribution<float> place(-0.45f * kGroundMetres, 0.45f * kGroundMetres), size(2, 8);
    for (int i = 0; i < kObstacles; ++i)
        g.AddBlocker({{place(random), 1.5f, place(random)}, {size(random), 3, size(random)}});
    return g;
}

// The argument is the voxel size in centimetres (20: the default).
void NavMeshBuild(benchmark::State& state) {
    bw::Log::SetEchoToStderr(false);
    const bw::NavGeometry level = LevelGeometry();
    bw::NavBuildSettings settings;
    settings.cellSize = float(state.range(0)) / 100;
    int polygons = 0;
    for (auto _ : state) {
        bw::NavMesh mesh = bw::NavMesh::Build(level, settings);
        polygons = mesh.PolygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(NavMeshBuild)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

void NavFindPath(benchmark::State& state) {
    bw::Log::SetEchoToStderr(false);
    const bw::NavMesh mesh = bw::NavMesh::Build(LevelGeometry());
    // Pairs of points on the mesh, far apart on the whole (about 100 m on average).
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spot(-0.48f * kGroundMetres, 0.48f * kGroundMetres);
    std::vector<std::pair<bw::Vec3, bw::Vec3>> trips;
    while (trips.size() < 64) {
        auto from = mesh.ClosestPoint({spot(random), 0, spot(random)});
        auto to = mesh.ClosestPoint({spot(random), 0, spot(random)});
        if (from && to) trips.emplace_back(*from, *to);
    }
    size_t next = 0;
    double corners = 0;
    for (auto _ : state) {
        const auto& [from, to] = trips[next++ % trips.size()];
        bw::NavPath path = mesh.FindPath(from, to);
        corners += double(path.corners.size());
        benchmark::DoNotOptimize(path);
    }
    state.counters["corners"] = benchmark::Counter(corners / double(state.iterations()));
}
BENCHMARK(NavFindPath)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
