// The shipped garage panel: opened over a fresh save it shows the first car spinning on the
// turntable with its bars; a car bought on screen plays the showcase sweep round it, and the garage
// interface and the showroom camera come back at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/cameras/AutoRotation.h"
#include "game/gameplay/GameManager.h"
#include "game/garage/StoreManager.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"

namespace bw::game::test {
namespace {

// The fixture loads the shipped panel beside a DataManager object over a store in memory, and the
// tests reach the panel's parts by slash-separated paths from its root.
class GaragePanel : public ::testing::Test {
protected:
    // The order matters: the behaviours are registered before the scene that names them is loaded,
    // and the store is in place with its coins before the DataManager component starts.
    GaragePanel() {
        RegisterEngineBehaviours();
        RegisterGameBehaviours();
        engine.AddSystem(std::make_unique<Input>(script));
        UiSystem::Of(engine).SetScreenSize({1280, 800});  // the design size: canvas units are pixels
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        // Exactly the price of the car bought below, so the purchase must leave a balance of 0.
        StoreService::Of(engine).SetInt("mpCoins", 2000);
        const std::filesystem::path scene = std::filesystem::temp_directory_path() / "garage-panel-test.json";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the load reads it.
        std::ofstream(scene) << R"({"objects": [{"name": "Data", "components": [{"type": "DataManager"}]},
            {"template": "templates/garage/GaragePanel.json"}]})";
        // Capturing starts before the load, so an error logged while the template loads or during
        // the first frame fails the test.
        LogCapture log;
        engine.scenes().LoadFileAsync(scene.string());
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        // The file can go once the frame has run, because the load has read it by then.
        std::filesystem::remove(scene);
        for (const auto& line : log.Lines()) EXPECT_NE(line.severity, LogSeverity::Error) << line.text;
    }

    SceneObject& Panel() {
        const auto& roots = engine.scenes().ActiveScene().Roots();  // the save is kept apart
        EXPECT_EQ(roots.size(), 1u);
        return *roots.back();
    }
    SceneObject& Part(const char* path) {
        SceneObject* part = Panel().FindChild(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    std::string TextOf(const char* path) { return Part(path).Get<UiText>()->text; }
    // Presses the middle of the part's screen rectangle through the scripted touch. Down and up
    // each get a frame of their own, so the UI sees a touch begin and then end. The assertion
    // leaves this helper alone, not the calling test, so a hidden part is reported and no touch is
    // sent.
    void Press(const char* path) {
        const Vec2 at = UiRect::ScreenRectOf(Part(path)).Center();
        ASSERT_TRUE(Part(path).ActiveInHierarchy()) << path;
        script.TouchDown(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }
    // The turntable may have other children; the car is known by its AutoRotation component.
    // Returns null while no car is shown.
    SceneObject* Model() {
        SceneObject& table = Part("Showroom/Turntable");
        for (const auto& child : table.Children())
            if (child->Get<AutoRotation>()) return child.get();
        return nullptr;
    }
    Camera& CameraAt(const char* path) { return *Part(path).Get<Camera>(); }

    // Declared before the engine, so it is built first and destroyed last: the engine's Input
    // system reads its touches from here.
    ScriptedInput script;
    Engine engine;  // the shipped assets, from BREAKWATER_ASSETS
};

TEST_F(GaragePanel, ShowsTheFirstCarOnTheTurntableAndABoughtCarsShowcaseEndsBackInTheGarage) {
    ASSERT_EQ(Panel().name, "GaragePanel");
    Panel().SetActive(true);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, "Hatchback");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/CarName"), "Hatchback");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/Damage/Value"), "57");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/Cards/Card0/State"), "Selected");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/Cards/Card11/State"), "Locked");
    // The car has already turned for a frame or so, which is why the test measures the difference
    // over the second and not the angle itself.
    const float yaw = Model()->transform().LocalEuler().y;
    engine.RunFor(1);
    EXPECT_NEAR(Model()->transform().LocalEuler().y - yaw, 20, 0.5) << "spinning at 20 degrees a second";

    // Four steps from car 0 lead to car 4, the Rally.
    for (int car = 1; car <= 4; ++car) Press("GarageCanvas/GarageInterface/NextCar");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/CarName"), "Rally");
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/Price"), "2000");
    Press("GarageCanvas/GarageInterface/Buy");
    EXPECT_EQ(CashManager::CheckMPCoins(), 0);
    EXPECT_EQ(TextOf("GarageCanvas/GarageInterface/Cards/Card4/State"), "Selected");
    EXPECT_FALSE(Part("GarageCanvas/GarageInterface").ActiveSelf()) << "the interface goes for the showcase";
    EXPECT_TRUE(CameraAt("Showroom/ShowcaseCamera").IsActiveAndEnabled());
    EXPECT_FALSE(CameraAt("Showroom/ShowroomCamera").IsEnabled());

    // Four sweeps of 1.6 s; the camera moves round the car meanwhile.
    const Vec3 firstShot = Part("Showroom/ShowcaseCamera").transform().Position();
    // At 2.5 s the second sweep is running, as it lasts from 1.6 s to 3.2 s.
    engine.RunFor(2.5);
    EXPECT_GT(Distance(Part("Showroom/ShowcaseCamera").transform().Position(), firstShot), 3)
        << "a later sweep";
    // This brings the total to 7.5 s, past the end of the four sweeps at 6.4 s.
    engine.RunFor(5);
    EXPECT_TRUE(Part("GarageCanvas/GarageInterface").ActiveSelf()) << "the garage is shown again";
    EXPECT_TRUE(CameraAt("Showroom/ShowroomCamera").IsEnabled());
    EXPECT_FALSE(Part("Showroom/ShowcaseCamera").ActiveSelf());
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->name, "Rally") << "the bought car stays on the turntable";

    // The next level lines the bought car up at the spawn point of the slot it took.
    ASSERT_EQ(DataManager::instance->weaponStoreData.SelectedItem3(), 4);
    // The gameplay scene is loaded by name below, so the game's scenes have to be added first.
    AddGameScenes(engine.scenes());
    // The flag is static and outlives this engine: it is set before the load and cleared after the
    // frames that need it, so that later tests in the same process do not inherit it.
    GameManager::skipIntroAndDriversForRun = true;
    engine.scenes().LoadAsync(kGameplayScene);
    engine.RunFrames(3, Clock::kHeadlessFrameSeconds);
    GameManager::skipIntroAndDriversForRun = false;
    GameManager* game = GameManager::instance.Get();
    // Slots count from 1 and this list from 0, so slot 3 has index 2.
    ASSERT_TRUE(game && game->carSpawnPos.size() == 4u && game->carSpawnPos[2]);
    SceneObject* rally = engine.FindObject("Rally");
    ASSERT_NE(rally, nullptr) << "the rally is in the line-up";
    const Vec3 spawn = game->carSpawnPos[2]->Position();
    // Both heights are set to 0, so the half unit allowed is a distance on the ground and the
    // car's ride height does not count.
    EXPECT_LT(Distance(Vec3{rally->transform().Position().x, 0, rally->transform().Position().z},
                       Vec3{spawn.x, 0, spawn.z}),
              0.5f)
        << "at slot 3's spawn point";
}

}  // namespace
}  // namespace bw::game::test
