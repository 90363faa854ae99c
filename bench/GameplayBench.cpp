// The shipped gameplay scene, headless: the wall time of its load (the
// scene document, the level and car lists, the mode's intro, InitGamePlay placing the level and four
// cars as the intro's end calls it, and the next frame: the walk area's navigation mesh and the
// driver line-up's start; with the UI undrawn, and drawn as a window draws it), of one frame while the line
// dances and one driver walks to its car, of one frame while the player's car drives the level's route, of
// one frame with the player's car and five computer cars (AiDriver) on that route, and, with a renderer on
// the software rasteriser, of one frame drawn at 1280 × 720 while the player's car drives. Modes and levels
// are arguments.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/DrawnFrames.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/GlRenderer.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"
#include "tests/engine/render/GlTestSurface.h"

namespace {

using namespace bw;
using namespace bw::game;

constexpr float kFrameSeconds = 1.0f / 60;

// A fresh engine whose saved state asks for this mode and level, as the menus leave it; the UI is
// laid out for presses but not drawn, as in a headless run that takes no pictures.
std::unique_ptr<Engine> EngineForLevel(int mode, int level) {
    auto engine = std::make_unique<Engine>();
    StoreService::Install(*engine, std::make_unique<MemoryStore>());
    UiSystem::Of(*engine).SetDrawing(false);
    AddGameScenes(engine->scenes());
    SceneObject& data = engine->CreateObject("DataManager");
    DataManager& saved = data.Add<DataManager>();
    data.KeepAcrossSceneLoads();
    saved.gameData.GameMode(GameMode(mode));
    switch (GameMode(mode)) {
        case GameMode::SimpleStuntMode:
            saved.gameData.SimpleStuntLvlNo(level);
            break;
        case GameMode::GTStuntMode:
            saved.gameData.GTStuntLvlNo(level);
            break;
        case GameMode::multiplayer:
            saved.gameData.MultiplayerLvlNo(level);
            break;
        case GameMode::Parking:
            saved.gameData.ParkingLvlNo(level);
            break;
    }
    return engine;
}

// The scene takes over at the end of the first frame; the controller starts the intro (or, skipped,
// the level) in the next.
void LoadGameplay(Engine& engine) {
    engine.scenes().LoadAsync(kGameplayScene);
    engine.RunFrame(0);
    engine.RunFrame(kFrameSeconds);
}

// The intro hands over at once, as its skip does; the frame after builds the navigation mesh and
// starts the line-up.
void LoadGameplayPastTheIntro(Engine& engine) {
    LoadGameplay(engine);
    GameManager::instance->InitGamePlay();
    engine.RunFrame(kFrameSeconds);
}

void TimeSceneLoads(benchmark::State& state, bool drawsUi) {
    Log::SetEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
        UiSystem::Of(*engine).SetDrawing(drawsUi);
        state.ResumeTiming();
        LoadGameplayPastTheIntro(*engine);
        benchmark::DoNotOptimize(GameManager::instance->lvl.Get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void GameplaySceneLoad(benchmark::State& state) {
    TimeSceneLoads(state, false);
}

// The same with the UI drawn into its overlay as a window draws it (no renderer): the fonts are
// read and the glyphs of the intro's and the line-up's texts made, as in a launch's first load.
void GameplaySceneLoadUiDrawn(benchmark::State& state) {
    TimeSceneLoads(state, true);
}

void GameplayFrameLineUpAndWalk(benchmark::State& state) {
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    LoadGameplayPastTheIntro(*engine);
    CharcterSelection* selection = GameManager::instance->charcterSelection.Get();
    if (!selection) {
        state.SkipWithError("the scene has no driver selection");
        return;
    }
    for (int frame = 0; frame < 90; ++frame) engine->RunFrame(kFrameSeconds);  // the first glide
    selection->EnableAutoNavigateCharachter();  // driver 0 walks to the fourth car; the others dance on
    engine->RunFrame(kFrameSeconds);
    for (auto _ : state) engine->RunFrame(kFrameSeconds);
    state.counters["seated"] =
        selection->Driver() && !selection->Driver()->object().Get<NavAgent>()->IsEnabled();
}

AiWaypointPath* LevelRoute(const GameManager& game) {
    SceneObject* route = game.lvl ? game.lvl->FindChild("Route") : nullptr;
    return route ? route->Get<AiWaypointPath>() : nullptr;
}

// The level loaded with the player in the car at once and a computer driver on it; null (and the
// benchmark skipped) when there is no route or no car.
AiDriver* LoadAndDrive(Engine& engine, benchmark::State& state) {
    GameManager::skipIntroAndDriversForRun = true;
    LoadGameplay(engine);
    GameManager::skipIntroAndDriversForRun = false;
    GameManager& game = *GameManager::instance;
    AiWaypointPath* path = LevelRoute(game);
    if (!path || !game.carControl) {
        state.SkipWithError("the level has no route or no car is driven");
        return nullptr;
    }
    return &AiDriver::SeatIn(*game.carControl, *path, false);
}

void GameplayFrameDriving(benchmark::State& state) {
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    AiDriver* driver = LoadAndDrive(*engine, state);
    if (!driver) return;
    for (auto _ : state) engine->RunFrame(kFrameSeconds);
    state.counters["waypointsPassed"] = driver->WaypointsPassed();
}

// Drawn as a window would be, the driving screen included.
void GameplayFrameRendered(benchmark::State& state) {
    std::string whyNot;
    auto surface = test::OpenTestSurface({1280, 720}, whyNot);
    if (!surface) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    UiSystem::Of(*engine).SetDrawing(true);
    engine->AddSystem(std::make_unique<RecordingServices>()).SetQuality({.textureLimit = 0, .shadows = true});
    Renderer& renderer = engine->AddSystem(GlRenderer::Create(*engine, *surface));
    AiDriver* driver = LoadAndDrive(*engine, state);
    if (!driver) return;
    // Uploads and first-use costs out of the way.
    for (int i = 0; i < 60; ++i) engine->RunFrame(kFrameSeconds);
    bench::TimeDrawnFrames(state, *engine, renderer);
    state.counters["waypointsPassed"] = driver->WaypointsPassed();
}

// Five computer cars of the car list on the grid beside and behind the player's (start decks are
// short), every car driven along the route.
void GameplayFrameSixCars(benchmark::State& state) {
    const Vec3 grid[] = {{-3, 0.5f, 0}, {3, 0.5f, 0}, {-3, 0.5f, -7}, {3, 0.5f, -7}, {0, 0.5f, -7}};
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    AiDriver* player = LoadAndDrive(*engine, state);
    if (!player) return;
    GameManager& game = *GameManager::instance;
    AiWaypointPath* path = LevelRoute(game);
    if (!game.carsContainer || game.carsContainer->Count() == 0) {
        state.SkipWithError("the car list is empty");
        return;
    }
    std::vector<AiDriver*> drivers{player};
    const Transform& start = game.carControl->transform();
    CarsContainer& cars = *game.carsContainer;
    for (std::size_t i = 0; i < std::size(grid); ++i) {
        const Vec3 at = start.Position() + start.Rotation() * grid[i];
        const std::shared_ptr<Template> car = cars.Car(engine->assets(), int(i) % cars.Count());
        SceneObject* copy = car ? engine->Instantiate(*car, at, start.Rotation()) : nullptr;
        VehicleController* controller = copy ? copy->Get<VehicleController>() : nullptr;
        if (!controller) {
            state.SkipWithError("a car of the list has no VehicleController");
            return;
        }
        controller->SetEnabled(true);
        controller->StartEngineAtOnce();
        drivers.push_back(&AiDriver::SeatIn(*controller, *path, false));
    }
    for (auto _ : state) engine->RunFrame(kFrameSeconds);
    int slowest = drivers.front()->WaypointsPassed();
    for (const AiDriver* driver : drivers) slowest = std::min(slowest, driver->WaypointsPassed());
    state.counters["slowestWaypointsPassed"] = slowest;
    state.counters["x_real_time"] =
        benchmark::Counter(double(state.iterations()) * kFrameSeconds, benchmark::Counter::kIsRate);
}

// Simple stunts 26 is the largest level.
BENCHMARK(GameplaySceneLoad)
    ->Args({0, 0})
    ->Args({1, 3})
    ->Args({3, 2})
    ->Args({0, 25})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GameplaySceneLoadUiDrawn)->Args({0, 0})->Args({1, 3})->Unit(benchmark::kMillisecond);
// 2 s of the walk: the driver is still on its way at the end.
BENCHMARK(GameplayFrameLineUpAndWalk)->Args({0, 0})->Iterations(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameDriving)->Args({0, 0})->Args({1, 3})->Iterations(1800)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameSixCars)->Args({0, 0})->Args({1, 3})->Iterations(1800)->Unit(benchmark::kMicrosecond);
// Target: median at most 16.7 ms; run it with LP_NUM_THREADS=2 for a two-core machine.
BENCHMARK(GameplayFrameRendered)
    ->Args({0, 25})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
