#pragma once
// An engine with scripted input and the UI system, on a 1280x800 screen whose canvases (at their
// default reference resolution) measure one canvas unit per pixel, plus builders for small UIs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace bw::test {

class UiFixture : public ::testing::Test {
public:  // case tables build their scenes through the fixture
    ScriptedInput script;
    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(script));
    UiSystem& ui = UiSystem::Of(engine);

    void Frame() { engine.RunFrame(Clock::kHeadlessFrameSeconds); }

    SceneObject& AddCanvas(const std::string& name, int drawOrder = 0) {
        SceneObject& object = engine.CreateObject(name);
        object.Add<Canvas>().drawOrder = drawOrder;
        return object;
    }

    /// A child with a rect whose bottom-left corner sits at `x, y` canvas units from the parent's.
    SceneObject& AddRect(SceneObject& parent, const std::string& name, Rect units) {
        SceneObject& object = engine.CreateObject(name, &parent);
        UiRect& rect = object.Add<UiRect>();
        rect.AnchorAt({0, 0});
        rect.pivot = {0, 0};
        rect.offset = {units.x, units.y};
        rect.size = {units.width, units.height};
        return object;
    }

    UiImage& AddImage(SceneObject& parent, const std::string& name, Rect units) {
        return AddRect(parent, name, units).Add<UiImage>();
    }

    UiButton& AddButton(SceneObject& parent, const std::string& name, Rect units) {
        SceneObject& object = AddRect(parent, name, units);
        object.Add<UiImage>();
        return object.Add<UiButton>();
    }

    /// Puts a finger down and lifts it over two frames.
    void Tap(Vec2 at, int touchId = 0) {
        script.TouchDown(touchId, at);
        Frame();
        script.TouchUp(touchId, at);
        Frame();
    }
};

}  // namespace bw::test
