// One DataManager per process: the first stays across scene loads, a later one removes itself.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/StoreService.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"
#include "game/state/RegisterStateBehaviours.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {
namespace {

class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() {
        RegisterStateBehaviours();
        // Both scene files get the same text, so loading the second one brings in another
        // DataManager and provokes the duplicate.
        const char* scene = R"({"objects": [{"name": "Data", "components": [
            {"type": "DataManager"}, {"type": "CashManager", "fields": {"giveFreeGold": true}}]}]})";
        folder.Write("scenes/menu.json", scene);
        folder.Write("scenes/gameplay.json", scene);
        engine.scenes().Add("menu", "scenes/menu.json");
        engine.scenes().Add("gameplay", "scenes/gameplay.json");
    }
    KeyValueStore& store() { return StoreService::Of(engine); }
    // Looks in the active scene and in the kept scene, since the surviving instance and a newly
    // loaded duplicate need not be in the same one; counting just one of them could miss a second
    // instance.
    int DataManagerCount() {
        int count = 0;
        for (Scene* scene : {&engine.scenes().ActiveScene(), &engine.KeptScene()})
            for (const auto& root : scene->Roots())
                count += int(root->GetAllInChildren<DataManager>().size());
        return count;
    }

    // Must stay declared before `engine`, whose initialiser reads folder.Root(); members are built
    // in declaration order.
    bw::test::AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(DataManagerTest, LoadsOnceAtCreationAndTheFirstInstanceOutlivesLaterScenes) {
    // Stored before the load, because the records are read once, when the DataManager comes to
    // life.
    store().SetInt("mpCoins", 50);
    LogCapture log;
    engine.scenes().LoadAsync("menu");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_TRUE(DataManager::instance);
    DataManager* first = DataManager::instance.Get();
    EXPECT_EQ(first->gameData.MPCoin(), 50);
    EXPECT_TRUE(log.ContainsExactly("Data loaded"));
    EXPECT_TRUE(first->object().Get<CashManager>()->giveFreeGold);

    first->gameData.GameMode(GameMode::Parking);  // a change made since launch
    store().SetInt("mpCoins", 999);               // behind the records' back: nothing reloads it

    engine.scenes().LoadAsync("gameplay");
    engine.RunFrames(2);  // the duplicate goes at the end of the frame after the load
    // Indices follow the order of the Add calls from 0, so 1 is "gameplay" and shows that the
    // second load really happened.
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), 1);
    EXPECT_EQ(DataManager::instance.Get(), first);
    EXPECT_EQ(DataManagerCount(), 1);
    EXPECT_EQ(first->gameData.GameMode(), GameMode::Parking);
    // Still 50 and not 999: the first instance kept its records, and neither the scene change nor
    // the duplicate made it read the store again.
    EXPECT_EQ(first->gameData.MPCoin(), 50);
}

TEST_F(DataManagerTest, InstanceReadsEmptyOnceItsObjectIsDestroyed) {
    engine.scenes().LoadAsync("menu");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_TRUE(DataManager::instance);
    // Destroys the object without going through the instance pointer, which must then read as
    // empty by itself. CheckMPCoins relies on that to answer 0 rather than reach a dead
    // DataManager.
    engine.DestroyNow(DataManager::instance->object());
    EXPECT_FALSE(DataManager::instance);
    EXPECT_EQ(CashManager::CheckMPCoins(), 0);
}

}  // namespace
}  // namespace bw::game::test
