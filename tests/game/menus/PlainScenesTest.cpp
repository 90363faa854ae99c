// The shipped first scenes: scene 0 creates the long-lived singletons and hands over to the menu,
// whose one button loads the gameplay scene.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdsController.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/audio/AudioManager.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

TEST(PlainScenes, SplashCreatesTheSingletonsAndTheMenuButtonStartsTheGameplayScene) {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    ScriptedInput script;
    Engine engine;  // the assets folder comes from BREAKWATER_ASSETS
    engine.AddSystem(std::make_unique<Input>(script));
    UiSystem::Of(engine).SetScreenSize({1280, 800});  // the menu's design size: canvas units are pixels
    AddGameScenes(engine.scenes());

    engine.scenes().LoadAsync(kSplashScene);
    engine.RunFor(1.0);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);
    EXPECT_TRUE(DataManager::instance);
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_NE(AdsController::Instance(), nullptr);

    const Vec2 playButton{640, 400 - 80};  // centred, 80 units below the middle
    script.TouchDown(0, playButton);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.TouchUp(0, playButton);
    engine.RunFrames(3);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayScene);
    EXPECT_TRUE(DataManager::instance) << "kept across the scene loads";
}

}  // namespace
}  // namespace bw::game
