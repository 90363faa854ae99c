// The shipped gameplay scene, headless and without a renderer: the wall time of its load (the
// scene document, the level and car lists, InitGamePlay placing the level and four cars) and of
// one frame while the player's car drives the level's route. Modes and levels are arguments.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"

namespace {

using namespace bw;
using namespace bw::game;

constexpr float kFrameSeconds = 1.0f / 60;

// A fresh engine whose saved state asks for this mode and level, as the menus leave it.
std::unique_ptr<Engine> EngineForLevel(int mode, int level) {
    auto engine = std::make_unique<Engine>();
    StoreService::Install(*engine, std::make_unique<MemoryStore>());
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

void GameplayFrameDriving(benchmark::State& state) {
    Log::SetEnabled(false);
    std::unique_ptr<Engine> engine = EngineForLevel(int(state.range(0)), int(state.range(1)));
    LoadGameplay(*engine);
    GameManager& game = *GameManager::instance;
    SceneObject* route = game.lvl ? game.lvl->FindChild("Route") : nullptr;
    AiWaypointPath* path = route ? route->Get<AiWaypointPath>() : nullptr;
    if (!path || !game.carControl) {
        state.SkipWithError("the level has no route or no car is driven");
        return;
    }
    AiDriver& driver = AiDriver::SeatIn(*game.carControl, *path, false);
    for (auto _ : state) engine->RunFrame(kFrameSeconds);
    state.counters["waypointsPassed"] = driver.WaypointsPassed();
}

BENCHMARK(GameplaySceneLoad)->Args({0, 0})->Args({1, 3})->Args({3, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(GameplayFrameDriving)->Args({0, 0})->Args({1, 3})->Iterations(1800)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
