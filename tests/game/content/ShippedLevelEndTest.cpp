// The shipped gameplay scene on level 1, end to end: a car driven off a deck where nothing catches
// it sinks and the level fails through the wasted panel over the wreck; a car that misses a jump
// is caught and put back; a completed level shows what was picked up and credited, and its
// double-reward button, pressed on screen, credits what it says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/app/BuildList.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelScript.h"
#include "game/gameplay/PlayerCar.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"
#include "game/track/CoinsCollection.h"
#include "game/track/FinishPointTrigger.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

constexpr Vec2 kScreen{1280, 720};

class ShippedLevelEnd : public ContentTest {
protected:
    ShippedLevelEnd() {
        char pattern[] = "/tmp/breakwater-levelend-XXXXXX";
        dataFolder = mkdtemp(pattern);
        engine.AddSystem(std::make_unique<Input>(script));
        UiSystem::Of(engine).SetScreenSize(kScreen);
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        EngineAnalytics::Of(engine).SetDataFolder(dataFolder);
        AdNetworkSettings ads = AdNetwork::Of(engine).Settings();
        ads.fillMode = AdFillMode::Fill;
        ads.rewardedLengthSeconds = 1;
        ads.autoCloseSeconds = 0.1f;  // the player closes the video once it is over
        AdNetwork::Of(engine).Configure(ads);
        AddGameScenes(engine.scenes());
        GameManager::skipIntroAndDriversForRun = true;  // straight into the car, as the option does
        for (auto add : {+[](SceneObject& o) { o.Add<DataManager>(); },
                         +[](SceneObject& o) { o.Add<AdsController>(); }}) {
            SceneObject& kept = engine.CreateObject("Kept");
            add(kept);
            kept.KeepAcrossSceneLoads();
        }
        engine.scenes().LoadAsync(kGameplayScene);
        engine.RunFrames(3, Clock::kHeadlessFrameSeconds);
        game = GameManager::instance.Get();
    }
    ~ShippedLevelEnd() override {
        GameManager::skipIntroAndDriversForRun = false;
        std::filesystem::remove_all(dataFolder);
    }

    static bool Up(const Handle<SceneObject>& panel) { return panel && panel->ActiveInHierarchy(); }
    std::string EngineEvents() const {
        std::ifstream in(dataFolder / EngineAnalytics::kFileName);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// The first piece of the level of this kind ("Deck", "Jump"): pieces are named "02 Deck".
    SceneObject& Piece(const std::string& kind) {
        for (const auto& child : game->lvl->Children())
            if (child->name.ends_with(" " + kind)) return *child;
        ADD_FAILURE() << "no " << kind << " in the level";
        return *game->lvl;
    }
    /// The player's car at `position`, facing `yawDegrees`, moving on at `speed` with the gas held.
    void Drive(Vec3 position, float yawDegrees, float speed) {
        RigidBody& body = *game->carControl->Body();
        const Quat facing = Quat::FromEuler({0, yawDegrees, 0});
        body.SetPose(position, facing);
        body.SetVelocityMetresPerSecond(facing * Vec3{0, 0, speed});
        game->carControl->alwaysAccelerate = true;
    }
    static SceneObject* FirstTagged(SceneObject& root, const std::string& tag) {
        if (root.tag == tag) return &root;
        for (const auto& child : root.Children())
            if (SceneObject* found = FirstTagged(*child, tag)) return found;
        return nullptr;
    }
    /// The player's car put at `position` for a few frames: the volumes there see it come in.
    void PassThrough(Vec3 position, Quat facing = Quat::Identity()) {
        game->carControl->Body()->SetPose(position, facing);
        engine.RunFrames(2, Clock::kHeadlessFrameSeconds);
    }
    Vec3 CarPosition() const { return game->carControl->transform().Position(); }
    std::string Text(const char* panelChild) const {
        SceneObject* o = game->lvlCompletePanelObj->FindChild(panelChild);
        return o && o->Get<UiText>() ? o->Get<UiText>()->text : "<none>";
    }
    void PressOnScreen(SceneObject& element) {
        const Vec2 at = UiRect::ScreenRectOf(element).Center();
        script.TouchDown(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }
    /// Hands the ad network's reports over while `seconds` of frames run.
    void RunWithTheNetwork(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            AdNetwork::Of(engine).WaitUntilIdle();
            engine.RunFor(0.1);
        }
    }

    ScriptedInput script;
    std::filesystem::path dataFolder;
    GameManager* game = nullptr;
};

TEST_F(ShippedLevelEnd, ACarDrivenOffADeckSinksAndTheLevelFailsThroughTheWastedPanelOverTheWreck) {
    ASSERT_TRUE(game && game->carControl && game->lvl) << "the first level with the player's car";
    // Across the first deck after the start, towards its right edge: nothing is under it but the sea.
    SceneObject& deck = Piece("Deck");
    Drive(deck.transform().TransformPoint({0, 0.6f, 30}), deck.transform().Euler().y + 90, 8);

    Vec3 wentIn{}, atWasted{};
    bool fell = false, wasted = false;
    for (int frame = 0; frame < 900 && !Up(game->lvlFailPanelObj); ++frame) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        if (!fell && CarPosition().y < 0) {
            fell = true;
            wentIn = CarPosition();
        }
        if (!wasted && Up(game->wastedPanelObj)) {
            wasted = true;
            atWasted = CarPosition();
        }
    }
    ASSERT_TRUE(fell) << "into the sea beside the deck";
    EXPECT_GT(wentIn.x, deck.transform().Position().x + 6) << "off the deck's right edge";
    ASSERT_TRUE(wasted) << "the wasted panel comes first";
    EXPECT_LT(atWasted.y, 0) << "the wreck is in the sea, not put back on a deck";
    EXPECT_LT(Distance(Vec3{atWasted.x, 0, atWasted.z}, Vec3{wentIn.x, 0, wentIn.z}), 5)
        << "where it went in";
    ASSERT_TRUE(Up(game->lvlFailPanelObj)) << "car at y " << CarPosition().y;
    EXPECT_EQ(game->lvlFailPanelObj->FindChild("Hint")->Get<UiText>()->text, "You fell into the sea!");
    EXPECT_FLOAT_EQ(PhysicsWorld::Of(engine).Gravity().y, -3.81f) << "the sea surface slows the sinking";
    EXPECT_NE(EngineEvents().find("\"lvl_failed_0\""), std::string::npos);
}

TEST_F(ShippedLevelEnd, ACarThatMissesAJumpIsCaughtAndPutBackAtItsSavePoint) {
    ASSERT_TRUE(game && game->carControl && game->lvl);
    PlayerCar& car = *game->carControl->object().Get<PlayerCar>();
    SceneObject* save = FirstTagged(*game->lvl, "SavePoint");  // the start deck's, the level's first piece
    ASSERT_NE(save, nullptr);
    PassThrough(save->transform().Position());
    ASSERT_TRUE(car.savePoint) << "the start deck's save point was passed";
    const Vec3 savedAt = car.savePoint->Position();
    // Far too slow for the gap: up the kicker, off its lip and down into the sea short of the far side.
    SceneObject& jump = Piece("Jump");
    Drive(jump.transform().TransformPoint({0, 0.6f, -3}), jump.transform().Euler().y, 6.5f);
    game->carControl->alwaysAccelerate = false;

    bool caught = false;
    for (int frame = 0; frame < 600 && !caught; ++frame) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        caught = Distance(CarPosition(), savedAt) < 1.0f;
    }
    EXPECT_TRUE(caught) << "car at " << CarPosition().x << ", " << CarPosition().y << ", " << CarPosition().z;
    engine.RunFor(3);
    EXPECT_FALSE(game->levelFailed);
    EXPECT_FALSE(Up(game->wastedPanelObj));
    EXPECT_TRUE(Up(game->gameplayPanelObj)) << "still driving";
}

TEST_F(ShippedLevelEnd, TheCompletePanelShowsThePickedUpAndCreditedCoinsAndItsVideoCreditsWhatItsButtonSays) {
    ASSERT_TRUE(game && game->carControl && game->lvl);
    const int reward = game->lvl->Get<LevelScript>()->levelReward;
    ASSERT_GT(reward, 0);
    // Through two of the level's coins, then into the finish.
    std::vector<CoinsCollection*> coins = game->lvl->GetAllInChildren<CoinsCollection>();
    ASSERT_GE(coins.size(), 3u);
    for (CoinsCollection* coin : {coins[0], coins[2]}) PassThrough(coin->transform().Position());
    ASSERT_EQ(game->coinsAmount, 2);
    const int before = CashManager::CheckMPCoins();
    const Transform& finish = game->lvl->GetAllInChildren<FinishPointTrigger>().front()->transform();
    PassThrough(finish.Position() + Vec3{0, 0.6f, 0}, finish.Rotation());
    // A rewarded video is ready, as after a while in the menus.
    AdsController::Instance()->ShowRewardedVideoAd();
    RunWithTheNetwork(7);
    ASSERT_TRUE(Up(game->lvlCompletePanelObj));
    // The level-complete step showed the interstitial the ad front loaded at launch; it closes itself.
    for (int i = 0; i < 100 && AdNetwork::Of(engine).ShownFullScreenAd(); ++i) RunWithTheNetwork(0.1);
    ASSERT_EQ(AdNetwork::Of(engine).ShownFullScreenAd(), nullptr);
    RunWithTheNetwork(2);  // the panel's entrance counts the reward up

    EXPECT_EQ(Text("PickedUp"), "2");
    EXPECT_EQ(Text("Earned"), std::to_string(reward));
    EXPECT_EQ(CashManager::CheckMPCoins(), before + reward) << "the reward alone is credited";
    SceneObject& video = *game->lvlCompletePanelObj->FindChild("DoubleReward");
    const std::string label = video.GetInChildren<UiText>()->text;
    EXPECT_EQ(label, "VIDEO: +" + std::to_string(reward) + " COINS");

    PressOnScreen(video);
    RunWithTheNetwork(2);
    EXPECT_EQ(CashManager::CheckMPCoins(), before + 2 * reward) << "the button said " << label;
    EXPECT_EQ(Text("Earned"), std::to_string(2 * reward));
}

}  // namespace
}  // namespace bw::game::test
