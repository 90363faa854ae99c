// Every button of the shipped scenes with buttons lies wholly on the screen and takes a
// finger that goes down on its centre: nothing drawn above it (a flash, an overlay, a decoration)
// catches the press first. Panels that start hidden are opened one at a time over the screen as
// it is. Screens of three shapes: the design's own, a tall one and a wide one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "tests/game/content/ShippedGameplay.h"
#include "tests/support/CheckoutAssets.h"
#include "tests/support/PressAudit.h"

namespace bw::game::test {
namespace {

struct SceneOnScreen {
    std::string scene;  // under assets/scenes
    Vec2 pixels;
};

void PrintTo(const SceneOnScreen& c, std::ostream* out) {
    *out << c.scene << " at " << c.pixels.x << "x" << c.pixels.y;
}

std::vector<SceneOnScreen> ScenesWithAnInterface() {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(bw::test::CheckoutAssets() / "scenes")) {
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string name = entry.path().filename().string();
        // The menu scene is left out: its navigator shows panels together with the promotion
        // widgets, which opening one panel at a time here does not reproduce; the menus' own
        // press audit opens them through the navigator (tests/game/menus/MenuLayoutTest.cpp).
        if (text.find("\"UiButton\"") != std::string::npos && name != "menu.json") scenes.push_back(name);
    }
    std::sort(scenes.begin(), scenes.end());
    std::vector<SceneOnScreen> cases;
    for (const std::string& scene : scenes)
        for (Vec2 pixels : {Vec2{1280, 720}, Vec2{960, 1280}, Vec2{2560, 1080}})
            cases.push_back({scene, pixels});
    return cases;
}

class ShippedScenePresses : public ShippedGameplay, public ::testing::WithParamInterface<SceneOnScreen> {
protected:
    void PressEveryButtonUnder(SceneObject& root, const std::string& screen) {
        pressed += bw::test::PressEveryButtonUnder(engine, script, root, screen);
    }

    int pressed = 0;
};

TEST_P(ShippedScenePresses, EveryButtonShownTakesAPressAtItsCentre) {
    ui.SetScreenSize(GetParam().pixels);
    const std::filesystem::path scene = bw::test::CheckoutAssets() / "scenes" / GetParam().scene;
    ASSERT_FALSE(engine.scenes().LoadFileAsync(scene.string())->failed);
    engine.RunFor(0.5);
    std::vector<SceneObject*> canvases;
    for (const auto& root : engine.scenes().ActiveScene().Roots())
        if (root->Get<Canvas>()) canvases.push_back(root.get());
    ASSERT_FALSE(canvases.empty());
    for (SceneObject* canvas : canvases) {
        PressEveryButtonUnder(*canvas, "the screen as it starts");
        for (const auto& child : canvas->Children()) {
            if (child->ActiveSelf() || child->GetAllInChildren<UiButton>(true).empty()) continue;
            child->SetActive(true);
            engine.RunFor(1.0);  // panels may grow or fade in
            PressEveryButtonUnder(*child, "'" + child->name + "'");
            child->SetActive(false);
            Frame();
        }
    }
    EXPECT_GT(pressed, 0) << "a scene with an interface shows at least one button";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShippedScenePresses, ::testing::ValuesIn(ScenesWithAnInterface()),
                         [](const auto& info) {
                             const SceneOnScreen& c = info.param;
                             return c.scene.substr(0, c.scene.find('.')) + "_" +
                                    std::to_string(int(c.pixels.x)) + "x" + std::to_string(int(c.pixels.y));
                         });

}  // namespace
}  // namespace bw::game::test
