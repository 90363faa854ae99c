#pragma once
// The shipped gameplay scene on a test engine: every behaviour registered, scripted input and the
// UI at the design size, saved state in memory with a DataManager kept across loads, and taps at
// an element's place on the screen through the input layer.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"

namespace bw::game::test {

class ShippedGameplay : public ::testing::Test {
protected:
    ShippedGameplay() {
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

    /// Loads the gameplay scene in `mode` and runs its controller's first frame: the intro plays.
    void LoadShipped(GameMode mode) {
        data->gameData.GameMode(mode);
        engine.scenes().LoadAsync(kGameplayScene);
        engine.RunFrames(2, Clock::kHeadlessFrameSeconds);
        ASSERT_TRUE(GameManager::instance);
    }
    GameManager& Game() { return *GameManager::instance; }
    /// A tap at the centre of an on-screen element.
    void Tap(const SceneObject& element) {
        ASSERT_TRUE(element.ActiveInHierarchy()) << element.name;
        const Vec2 at = UiRect::ScreenRectOf(element).Center();
        script.TouchDown(0, at);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, at);
        engine.RunFrames(2, Clock::kHeadlessFrameSeconds);
    }
    /// The intro's SKIP button.
    void TapSkip() {
        const SceneObject* ui = engine.FindObject("IntroUI");
        ASSERT_NE(ui, nullptr);
        Tap(*ui->FindChild("Skip"));
    }

    ScriptedInput script;
    Engine engine;
    DataManager* data = nullptr;
};

}  // namespace bw::game::test
