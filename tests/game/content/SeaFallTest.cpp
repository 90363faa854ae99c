// The shipped gameplay scene end to end: a car that leaves the deck sinks into the sea, and the
// level fails through the wasted and failed panels with its analytics event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/app/BuildList.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

class SeaFall : public ContentTest {
protected:
    SeaFall() {
        // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/breakwater-seafall-XXXXXX";
        dataFolder = mkdtemp(pattern);
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        EngineAnalytics::Of(engine).SetDataFolder(dataFolder);
        AdNetwork::Of(engine).SetFillMode(AdFillMode::NoFill);
        AddGameScenes(engine.scenes());
        // The plus turns each lambda into a plain function pointer. Both then have one type, which
        // the braced list needs to deduce auto.
        for (auto add : {+[](SceneObject& o) { o.Add<DataManager>(); }, +[](SceneObject& o) { o.Add<AdsController>(); }}) {
            SceneObject& kept = engine.CreateObject("Kept");
            add(kept);
            // The test loads the gameplay scene afterwards, and these two objects have to outlast
            // that load.
            kept.KeepAcrossSceneLoads();
        }
    }
    ~SeaFall() override { std::filesystem::remove_all(dataFolder); }

    bool Up(const Handle<SceneObject>& panel) const { return panel && panel->ActiveInHierarchy(); }
    // A missing file reads as empty text, so the search for an event then fails the test instead
    // of throwing.
    std::string EngineEvents() const {
        std::ifstream in(dataFolder / EngineAnalytics::kFileName);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dataFolder;
};

TEST_F(SeaFall, ACarOffTheDeckSinksAndTheLevelFailsThroughTheWastedPanel) {
    engine.scenes().LoadAsync(kGameplayScene);
    // The load is asynchronous, so frames have to run before the game manager, the car and the
    // level can be looked up.
    engine.RunFrames(3, Clock::kHeadlessFrameSeconds);
    GameManager* game = GameManager::instance.Get();
    ASSERT_TRUE(game && game->carControl && game->lvl) << "the first level with the player's car";

    // Beside the start deck, over open sea.
    game->carControl->transform().SetPosition({40, 6, 0});
    bool wasted = false;
    for (int frame = 0; frame < 600 && !Up(game->lvlFailPanelObj); ++frame) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        // Remembered from frame to frame, because the wasted panel need not still be up when the
        // fail panel ends the loop.
        wasted = wasted || Up(game->wastedPanelObj);
    }
    EXPECT_TRUE(wasted) << "the wasted panel comes first";
    EXPECT_TRUE(Up(game->lvlFailPanelObj)) << "car at y " << game->carControl->transform().Position().y;
    EXPECT_FLOAT_EQ(PhysicsWorld::Of(engine).Gravity().y, -3.81f) << "the sea surface slows the sinking";
    // The quotes are part of the search, so an event such as lvl_failed_01 would not match.
    EXPECT_NE(EngineEvents().find("\"lvl_failed_0\""), std::string::npos);
}

}  // namespace
}  // namespace bw::game::test
