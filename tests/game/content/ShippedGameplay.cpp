/*
 * Brings the gameplay scene up in a headless engine and steps it frame by frame under scripted
 * touches. The constructor prepares the services, the scene list and one object that outlives
 * scene loads; StartLevel then loads the scene and returns its GameManager, which a test acts on
 * through CentreOf and Tap. The skip flag is static, so the destructor has to clear it for
 * whatever runs next in the process.
 */
#include "tests/game/content/ShippedGameplay.h"

#include <cstdlib>

#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/app/BuildList.h"
#include "game/state/DataManager.h"

namespace bw::game::test {

ShippedGameplay::ShippedGameplay() {
    char pattern[] = "/tmp/breakwater-gameplay-XXXXXX";
    // mkdtemp fills in the six X's in place, so the pattern must be a writable array; each fixture
    // gets its own folder.
    dataFolder = mkdtemp(pattern);
    StoreService::Install(engine, std::make_unique<MemoryStore>());
    EngineAnalytics::Of(engine).SetDataFolder(dataFolder);
    AdNetwork::Of(engine).SetFillMode(AdFillMode::NoFill);
    AddGameScenes(engine.scenes());
    SceneObject& kept = engine.CreateObject("Kept");
    kept.Add<DataManager>();
    kept.Add<AdsController>();
    kept.KeepAcrossSceneLoads();
    GameManager::skipIntroAndDriversForRun = true;  // straight into the car, as the option does
}

ShippedGameplay::~ShippedGameplay() {
    GameManager::skipIntroAndDriversForRun = false;
    std::filesystem::remove_all(dataFolder);
}

GameManager* ShippedGameplay::StartLevel(Vec2 screenPixels) {
    ui.SetScreenSize(screenPixels);
    engine.scenes().LoadAsync(kGameplayScene);
    // A race hands the car over at the end of its countdown.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Frame();
        GameManager* game = GameManager::instance.Get();
        // The manager alone is not enough: the engine must run and the driving panel must show in
        // the same frame.
        if (game && game->carControl && game->carControl->IsEngineRunning() && game->gameplayPanelObj &&
            game->gameplayPanelObj->ActiveInHierarchy())
            return game;
    }
    ADD_FAILURE() << "the gameplay scene did not hand the player a running car on the driving screen";
    return nullptr;
}

Vec2 ShippedGameplay::CentreOf(const SceneObject& element) {
    return UiRect::ScreenRectOf(element).Center();
}

void ShippedGameplay::Tap(Vec2 at, int touchId) {
    script.TouchDown(touchId, at);
    // This frame separates press from release, so the finger is seen down before it lifts.
    Frame();
    script.TouchUp(touchId, at);
    Frame();
}

}  // namespace bw::game::test
