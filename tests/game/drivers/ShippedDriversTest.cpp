// The shipped driver content and the whole way from the line-up into the car in the shipped
// gameplay scene, pressed through the input layer at the buttons' places on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/character/Animator.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/drivers/CarDoor.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarsContainer.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"

namespace bw::game::test {
namespace {

class ShippedDrivers : public ::testing::Test {
protected:
    ShippedDrivers() {
        RegisterEngineBehaviours();
        RegisterGameBehaviours();
        engine.AddSystem(std::make_unique<Input>(script));
        UiSystem::Of(engine).SetScreenSize({1280, 800});
        StoreService::Install(engine, std::make_unique<MemoryStore>());
        AddGameScenes(engine.scenes());
        SceneObject& kept = engine.CreateObject("Kept");
        data = &kept.Add<DataManager>();
        kept.KeepAcrossSceneLoads();
    }

    void Load(GameMode mode) {
        data->gameData.GameMode(mode);
        engine.scenes().LoadAsync(kGameplayScene);
        engine.RunFrames(2, Clock::kHeadlessFrameSeconds);
        ASSERT_TRUE(GameManager::instance);
        ASSERT_TRUE(Game().charcterSelection);
        // The intro first: skipped with its button.
        const SceneObject* intro = engine.FindObject("IntroUI");
        ASSERT_NE(intro, nullptr);
        Tap(*intro->FindChild("Skip"));
        ASSERT_TRUE(Game().islevelSpawned);
    }
    GameManager& Game() { return *GameManager::instance; }
    CharcterSelection& Selection() { return *Game().charcterSelection; }
    void Tap(const Handle<UiButton>& button) {
        ASSERT_TRUE(button);
        Tap(button->object());
    }
    void Tap(const SceneObject& element) {
        ASSERT_TRUE(element.ActiveInHierarchy()) << element.name;
        const Vec2 at = UiRect::ScreenRectOf(element).Center();
        script.TouchDown(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, at);
        engine.RunFrames(2, Clock::kHeadlessFrameSeconds);
    }

    ScriptedInput script;
    Engine engine;
    DataManager* data = nullptr;
};

TEST_F(ShippedDrivers, EveryModeHasALineOfAtLeastFourDriversWithACameraPositionEach) {
    for (GameMode mode : {GameMode::SimpleStuntMode, GameMode::GTStuntMode, GameMode::multiplayer}) {
        Load(mode);
        const CharcterSelection& selection = Selection();
        EXPECT_GE(selection.charcters.size(), 4u) << int(mode);
        EXPECT_EQ(selection.charcters.size(), selection.cameraPositions.size()) << int(mode);
        for (const auto& driver : selection.charcters) {
            ASSERT_TRUE(driver) << int(mode);
            EXPECT_EQ(driver->object().tag, "Humanoids");
            const Animator* animator = driver->object().Get<Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_GT(animator->layerCount, CharcterSelection::kMutedLayer)
                << "a layer 2 for selection to mute";
        }
    }
}

TEST_F(ShippedDrivers, EveryCarHasADoorThatSwingsAndAGetInPoint) {
    Load(GameMode::SimpleStuntMode);
    ASSERT_TRUE(Game().carsContainer);
    for (const auto& car : Game().carsContainer->carsList) {
        SceneObject* copy = engine.Instantiate(*car, {0, 30, 0}, Quat());
        ASSERT_NE(copy, nullptr);
        const CarDoor* door = copy->Get<CarDoor>();
        ASSERT_NE(door, nullptr) << copy->name;
        EXPECT_TRUE(door->doorTransform && door->carGetInTrans) << copy->name;
        EXPECT_FALSE(door->doorTransform->object().GetAllInChildren<MeshRenderer>().empty()) << copy->name;
        engine.Destroy(*copy);
    }
}

TEST_F(ShippedDrivers, ThePlayerStepsThroughTheLineSelectsAndTheDriverBoardsTheFourthCar) {
    Load(GameMode::SimpleStuntMode);
    engine.RunFor(1.5);  // the first glide
    CharcterSelection& selection = Selection();
    const int last = int(selection.charcters.size()) - 1;
    for (int k = 0; k < last; ++k) Tap(selection.nextBtn);
    EXPECT_EQ(selection.currentCharchter, last);
    EXPECT_FALSE(selection.nextBtn->object().ActiveSelf());
    for (int k = 0; k < last; ++k) Tap(selection.previousBtn);
    EXPECT_EQ(selection.currentCharchter, 0);
    EXPECT_FALSE(selection.previousBtn->object().ActiveSelf());
    Tap(selection.charcterSelBtn);
    SceneObject& driver = selection.Driver()->object();
    EXPECT_TRUE(selection.CharcterControlingObj->ActiveSelf());

    script.PressKey(Key::P);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.ReleaseKey(Key::P);
    VehicleController& car = *Game().carControl;
    for (int frame = 0; frame < 1200 && !car.IsEnabled(); ++frame)
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_TRUE(car.IsEnabled()) << "handed over";
    EXPECT_TRUE(driver.IsChildOf(car.object())) << "seated in the fourth car";
    EXPECT_FALSE(driver.ActiveSelf());
    EXPECT_TRUE(Game().gameplayPanelObj->ActiveInHierarchy()) << "the driving screen";
}

}  // namespace
}  // namespace bw::game::test
