/*
 * Carries one run from the parsed command line to the process exit code. Run finds the assets,
 * registers behaviour types, builds the engine and its backends, and puts saved state and option
 * values in place before the first scene loads, since that scene's objects may read them in their
 * first frame. It then drives frames, at a fixed step when headless and by the wall clock
 * otherwise, until LimitReached says stop. After the loop come the benchmark line, the screenshot
 * and the exit code.
 */
#include "game/app/Runner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/AssetRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Renderer.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreService.h"
#include "game/app/Autoplay.h"
#include "game/app/Backends.h"
#include "game/app/BuildList.h"
#include "game/app/FrameTimes.h"
#include "game/app/RegisterBehaviours.h"
#include "game/app/SlowFrameLog.h"
#include "game/app/StartingLevel.h"
#include "game/gameplay/GameManager.h"
#include "game/menus/LevelController.h"
#include "game/promotions/UTM_Class.h"
#include "game/quality/FPSDebug.h"

namespace bw::game {
namespace {

// The saved state and the analytics files live in the data folder; without one, in memory only.
void OpenDataFolder(Engine& engine, const std::string& dataDir) {
    auto folder = DataFolder::Prepare(dataDir);
    if (!folder) {
        // The run goes on with an empty store that carries the reason, and the analytics services
        // get no folder.
        StoreService::Install(
            engine, std::make_unique<MemoryStore>(MemoryStore::Values{}, "the data folder cannot be made"));
        return;
    }
    StoreService::Install(engine, SqliteStore::Open(DataFolder::StoreFile(*folder)));
    AnalyticsSdk::Of(engine).SetDataFolder(*folder);
    EngineAnalytics::Of(engine).SetDataFolder(*folder);
    Log::Info("saved state in " + folder->string());
}

bool LimitReached(const CommandLine& cl, const Engine& engine, const AppServices& services,
                  const Clock& clock, const FrameTimes& timed) {
    // Either side can end the run: the engine, or the platform services.
    if (engine.QuitRequested() || services.QuitRequested()) return true;
    // `timed` holds only frames drawn by the main loop, so the frames StartFirstScene runs are not
    // part of the benchmark.
    if (cl.benchFrames && timed.Count() >= *cl.benchFrames) return true;
    // The test comes before each frame, so the loop stops as soon as the count is reached and a
    // limit of 0 draws nothing more.
    if (cl.frames && clock.FrameCount() >= *cl.frames) return true;
    // Half a frame of slack so 1/60 s steps that sum to S in floating point still stop at S.
    if (cl.seconds && clock.RealTime() >= *cl.seconds - Clock::kHeadlessFrameSeconds / 2) return true;
    return false;
}

// Scene 0 makes the objects that live for the whole launch (saved state, sounds, ads). Starting
// at another scene still runs scene 0 for one frame to make them, then hands over at once.
bool StartFirstScene(Engine& engine, const CommandLine& cl) {
    // A scene document replaces the build list altogether: scene 0 is not run first and sceneIndex
    // is ignored.
    if (!cl.sceneFile.empty()) {
        auto load = engine.scenes().LoadFileAsync(cl.sceneFile);
        engine.RunFrame(0);
        return !load->failed;
    }
    if (cl.sceneIndex != 0) {
        auto first = engine.scenes().LoadAsync(0);
        engine.RunFrame(0);
        // Without scene 0's objects the requested scene would lack what it relies on, so the start
        // is given up here.
        if (first->failed) return false;
    }
    auto load = engine.scenes().LoadAsync(cl.sceneIndex);
    engine.RunFrame(0);  // the requested scene takes over at the end of this frame
    return !load->failed;
}

}  // namespace

int Runner::Run() {
    std::vector<std::filesystem::path> tried;
    const std::optional<std::filesystem::path> assets = AssetRoot::Find(&tried);
    if (!assets) {
        Log::Error(AssetRoot::NotFoundMessage(tried));
        return 1;
    }
    Log::Info("assets in " + assets->string());
    // Both registrations come before any scene is loaded, because scene documents refer to
    // behaviours by type name.
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    std::unique_ptr<Backends>
        backends;  // declared first: the engine's systems use the devices until it is gone
    // Locals are destroyed in reverse order, so the engine goes before `backends`, although Open
    // can only fill that pointer once the engine exists.
    Engine engine(EngineSettings{*assets});
    backends = Backends::Open(engine, commandLine_);
    AppServices& services = backends->Services();
    // The store has to be installed before StoreStartingLevel and before the first scene, whose
    // objects read saved values.
    OpenDataFolder(engine, commandLine_.dataDir);
    AdNetwork::Of(engine).SetFillMode(ParseAdFillMode(commandLine_.ads));
    // Set only when asked for, so without the option the read-out keeps its own default.
    if (commandLine_.showFps) FPSDebug::show_ = true;
    UTM_Class::commandLineServer = commandLine_.promoServer;
    if (commandLine_.mode)
        StoreStartingLevel(engine, GameMode(*commandLine_.mode), commandLine_.level.value_or(0));
    // Fills the build list that StartFirstScene's numbered loads look up.
    AddGameScenes(engine.scenes());
    LevelController::testlevels = commandLine_.testLevels;
    if (!commandLine_.bakeNavMeshes.empty()) NavSystem::Of(engine).bakeFolder = commandLine_.bakeNavMeshes;
    GameManager::skipIntroAndDriversForRun = commandLine_.skipIntroAndDrivers;
    // Stays empty without --autoplay; the checks after the loop rely on that.
    Handle<Autoplay> autoplay;
    if (commandLine_.autoplay) {
        autoplay = &engine.CreateObject("Autoplay").Add<Autoplay>();
        autoplay->levelsToPlay = commandLine_.levels;
        autoplay->quitWhenDone = !commandLine_.keepRunning;
        // The computer driver writes its presses into the backends' input script, so they arrive
        // as input events like a player's.
        autoplay->hands = &backends->Script();
        if (commandLine_.clumsy) autoplay->clumsySeed = *commandLine_.clumsy;
    }

    if (!StartFirstScene(engine, commandLine_)) {
        Log::Error("the game could not start: its first scene did not load");
        return 1;
    }
    Log::Info(std::string("running ") + (backends->RealTime() ? "in real time" : "headless") + ", scene '" +
              engine.scenes().ActiveScene().name + "'");

    // Switched on before the loop because the screenshot is saved only after the last frame. There
    // may be no renderer, and keeping frames is left off when no screenshot is wanted.
    if (Renderer* renderer = Renderer::Of(engine); renderer && !commandLine_.screenshot.empty())
        renderer->KeepShownFrames(true);
    Clock& clock = engine.clock();
    using Steady = std::chrono::steady_clock;
    FrameTimes timed;  // with --bench-frames: each frame's own work, without the wait for the frame rate
    auto seconds = [](Steady::duration d) { return std::chrono::duration<double>(d).count(); };
    auto record = [&](Steady::time_point start) {
        if (commandLine_.benchFrames) timed.Add(seconds(Steady::now() - start));
    };
    SlowFrameLog slowFrames;
    auto last = Steady::now();
    while (!LimitReached(commandLine_, engine, services, clock, timed)) {
        // Headless frames run back to back, each advancing the clock by the same step however long
        // it really took, so the simulated time does not depend on the machine's speed. Neither
        // the frame-rate wait nor the slow-frame log applies to them.
        if (!backends->RealTime()) {
            auto start = Steady::now();
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
            record(start);
            continue;
        }
        // Waits until one frame period after the previous frame's start: at 60 frames per second,
        // about 16.7 ms after `last`. If the frame took longer than that, the moment has passed
        // and the call returns at once. A rate of 0 or less means no wait.
        if (services.TargetFrameRate() > 0)
            std::this_thread::sleep_until(last +
                                          std::chrono::duration<double>(1.0 / services.TargetFrameRate()));
        // Taken after the wait, so the step handed to the engine spans start to start and includes
        // the wait, while the times given to `record` and `slowFrames` cover the work alone.
        auto now = Steady::now();
        engine.RunFrame(seconds(now - last));
        last = now;
        record(now);
        slowFrames.AfterFrame(engine, seconds(Steady::now() - now));
    }
    Log::Info("stopped after " + std::to_string(clock.FrameCount()) + " frames");
    // Goes to standard output as one line, apart from the log.
    if (commandLine_.benchFrames) std::printf("%s\n", timed.Summary().c_str());
    if (autoplay && !autoplay->Finished()) Log::Error("autoplay: stopped before its levels were done");
    if (!commandLine_.screenshot.empty()) {
        Renderer* renderer = Renderer::Of(engine);
        // A screenshot that was asked for but not written makes the run fail, even if autoplay
        // completed its levels.
        if (!renderer || !renderer->SaveScreenshot(commandLine_.screenshot)) {
            Log::Error("no screenshot written to " + commandLine_.screenshot);
            return 1;
        }
    }
    // With a computer driver the exit code tells how its levels went; otherwise reaching this
    // point counts as success.
    return autoplay ? autoplay->ExitCode() : 0;
}

}  // namespace bw::game
