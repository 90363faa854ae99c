// Frame time of the OpenGL renderer on the software rasteriser at 1280 × 720: 300 meshes with a
// shadow-casting sun, sea, sky and 50 overlay quads. Target: median at most 16.7 ms. Run it again
// with LP_NUM_THREADS=2 for a two-core machine.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <random>
#include <vector>

#include "bench/DrawnFrames.h"
#include "engine/core/Engine.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SeaSurface.h"
#include "tests/engine/render/GlTestSurface.h"

namespace {

using namespace bw;

constexpr int kMeshes = 300;
constexpr int kOverlayQuads = 50;

// Stunt-track clutter ahead of a chase camera: ramps, blocks, posts, balls and a few track pieces,
// in six materials, spread over 240 × 240 m in front of and around the camera.
void BuildScene(Engine& engine) {
    SceneObject& eye = engine.CreateObject("Camera");
    eye.transform().SetPosition({0, 8, -20});
    eye.transform().LookAt({0, 2, 30});
    eye.Add<Camera>();
    engine.CreateObject("Air").Add<Atmosphere>();
    engine.CreateObject("Sea").Add<SeaSurface>();
    SceneObject& sun = engine.CreateObject("Sun");
    sun.transform().LookAt({0.4f, -0.8f, 0.5f});
    sun.Add<DirectionalLight>();

    const std::vector<std::shared_ptr<Mesh>> shapes{
        MeshShapes::Box({1, 1, 1}),          MeshShapes::Wedge({4, 1.5f, 6}),
        MeshShapes::Cylinder(0.5f, 1, 12),   MeshShapes::Sphere(0.5f, 12, 8),
        MeshShapes::Capsule(0.5f, 2, 12, 4), MeshShapes::CurvedTrack({}),
    };
    std::vector<std::shared_ptr<Material>> materials;
    for (Color c : {Color{0.8f, 0.2f, 0.1f, 1}, Color{0.2f, 0.6f, 0.9f, 1}, Color{0.9f, 0.8f, 0.2f, 1},
                    Color{0.5f, 0.5f, 0.55f, 1}, Color{0.2f, 0.7f, 0.3f, 1}, Color{0.9f, 0.9f, 0.9f, 1}}) {
        materials.push_back(std::make_shared<Material>());
        materials.back()->color = c;
    }
    std::minstd_rand random(42);
    std::uniform_real_distribution<float> across(-120, 120), along(-40, 200), size(1, 4), turn(0, 360);
    for (int i = 0; i < kMeshes; ++i) {
        SceneObject& o = engine.CreateObject("Prop");
        const std::size_t shape = i % 20 == 0 ? 5 : std::size_t(i) % 5;  // a track piece now and then
        const float s = shape == 5 ? 1.0f : size(random);
        o.transform().SetPosition({across(random), s / 2, along(random)});
        o.transform().SetEuler({0, turn(random), 0});
        o.transform().SetLocalScale({s, s, s});
        MeshRenderer& r = o.Add<MeshRenderer>();
        r.mesh = shapes[shape];
        r.material = materials[std::size_t(i) % materials.size()];
    }
}

void AddOverlay(Renderer& renderer, const std::shared_ptr<Texture>& icon) {
    for (int i = 0; i < kOverlayQuads; ++i) {
        const int column = i % 10, row = i / 10;  // five rows of ten
        OverlayQuad q;
        q.screenRect = {float(20 + column * 120), float(20 + row * 130), 96, 48};
        q.texture = i % 2 ? icon : nullptr;
        q.color = {1, 1, 1, 0.8f};
        q.rotationDegrees = float(i % 3) * 10;
        renderer.Overlay().Add(q);
    }
}

void RenderFrame(benchmark::State& state) {
    std::string whyNot;
    auto surface = test::OpenTestSurface({1280, 720}, whyNot);
    if (!surface) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    Engine engine;
    auto& services = engine.AddSystem(std::make_unique<RecordingServices>());
    services.SetQuality({.textureLimit = 0, .shadows = state.range(0) != 0});
    Renderer& renderer = engine.AddSystem(GlRenderer::Create(engine, *surface));
    renderer.SetRenderScale(float(state.range(1)) / 100);
    BuildScene(engine);
    auto icon =
        std::make_shared<Texture>(Image{64, 64, std::vector<std::uint8_t>(std::size_t(64) * 64 * 4, 200)});
    for (int i = 0; i < 5; ++i) {  // uploads and first-use costs out of the way
        AddOverlay(renderer, icon);
        engine.RunFrame(1.0 / 60);
    }
    bench::TimeDrawnFrames(state, engine, renderer, [&] { AddOverlay(renderer, icon); });
}
// Arguments: shadows on (1) or off (0), render scale in percent.
BENCHMARK(RenderFrame)
    ->ArgNames({"shadows", "scale"})
    ->Args({1, 100})
    ->Args({0, 100})
    ->Args({1, 50})
    ->Args({0, 50})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
