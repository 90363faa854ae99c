// The shipped gameplay scene, headless and without a renderer: the wall time of its load (the
// scene document, the level and car lists, InitGamePlay placing the level and four cars), of one
// frame while the player's car drives the level's route, and of one frame of a race: the player's
// car and five computer cars (AiDriver) on that route, on stunt levels, which have no computer cars
// of their own. Modes and levels are arguments.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"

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
        case GameMode::SimpleStuntMode: saved.gameData.SimpleStuntLvlNo(level); break;
        case GameMode::GTStuntMode: saved.gameData.GTStuntLvlNo(level); break;
        case GameMode::multiplayer: saved.gameData.MultiplayerLvlNo(level); break;
        case GameMode::Parking: saved.gameData.ParkingLvlNo(level); break;
    }
    return engine;
}

// The scene takes over at the end of the first frame; the controller starts the level in the next.
void LoadGameplay(Engine& engine) {
    engine.scenes().LoadAsync(kGameplayScene);
    engine.RunFrame(0);
    engine.RunFrame(kFrameSeconds);
}

void GameplaySceneLoad(benchmark::State& state) {
    Log::SetEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
        state.ResumeTiming();
        LoadGameplay(*engine);
        benchmark::DoNotOptimize(GameManager::instance->lvl.Get());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

AiWaypointPath* LevelRoute(const GameManager& game) {
    SceneObject* route = game.lvl ? game.lvl->FindChild("Route") : nullptr;
    return route ? route->Get<AiWaypointPath>() : nullptr;
}

void GameplayFrameDriving(benchmark::State& state) {
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    LoadGameplay(*engine);
    GameManager& game = *GameManager::instance;
    AiWaypointPath* path = LevelRoute(game);
    if (!path || !game.carControl) {
        state.SkipWithError("the level has no route or no car is driven");
        return;
    }
    AiDriver& driver = AiDriver::SeatIn(*game.carControl, *path, false);
    for (auto _ : state) engine->RunFrame(kFrameSeconds);
    state.counters["waypointsPassed"] = driver.WaypointsPassed();
}

// Five computer cars of the car list on the grid beside and behind the player's (start decks are
// short), every car driven along the route.
void GameplayFrameSixCars(benchmark::State& state) {
    const Vec3 grid[] = {{-3, 0.5f, 0}, {3, 0.5f, 0}, {-3, 0.5f, -7}, {3, 0.5f, -7}, {0, 0.5f, -7}};
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    LoadGameplay(*engine);
    GameManager& game = *GameManager::instance;
    AiWaypointPath* path = LevelRoute(game);
    if (!path || !game.carControl || !game.carsContainer || game.carsContainer->carsList.empty()) {
        state.SkipWithError("the level has no route, no car is driven or the car list is empty");
        return;
    }
    std::vector<AiDriver*> drivers{&AiDriver::SeatIn(*game.carControl, *path, false)};
    const Transform& start = game.carControl->transform();
    const auto& cars = game.carsContainer->carsList;
    for (std::size_t i = 0; i < std::size(grid); ++i) {
        const Vec3 at = start.Position() + start.Rotation() * grid[i];
        const std::shared_ptr<Template>& car = cars[i % cars.size()];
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

BENCHMARK(GameplaySceneLoad)->Args({0, 0})->Args({1, 3})->Args({3, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(GameplayFrameDriving)->Args({0, 0})->Args({1, 3})->Iterations(1800)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameSixCars)->Args({0, 0})->Args({1, 3})->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
