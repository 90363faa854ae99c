#pragma once
// The shipped gameplay scene as a player meets it: scripted fingers and keys through the input
// layer, the interface laid out for a chosen screen size, the saved state and the advertising front
// kept across loads (the front's network finds no ads, so nothing covers the driving screen). Every
// level starts in the car, as --skip-intro-and-drivers has it.
#include <filesystem>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiSystem.h"
#include "game/gameplay/GameManager.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {

class ShippedGameplay : public ContentTest {
protected:
    ShippedGameplay();
    ~ShippedGameplay() override;

    /// Loads the gameplay scene with the UI laid out for `screenPixels` and runs until the player's
    /// car is handed over; null (with a test failure) when it is not.
    GameManager* StartLevel(Vec2 screenPixels = {1280, 720});

    /// The centre of an element of the interface as laid out in the latest frame, window pixels.
    static Vec2 CentreOf(const SceneObject& element);

    void Frame() { engine.RunFrame(Clock::kHeadlessFrameSeconds); }

    /// A finger pressing and lifting at `at` over two frames.
    void Tap(Vec2 at, int touchId = 0);

    ScriptedInput script;
    Input& input = engine.AddSystem(std::make_unique<Input>(script));  // the first system, as in the game
    UiSystem& ui = UiSystem::Of(engine);
    std::filesystem::path dataFolder;
};

}  // namespace bw::game::test
