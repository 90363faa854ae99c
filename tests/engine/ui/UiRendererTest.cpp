#include "engine/render/NullRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace bw::test {
namespace {

class UiWithRenderer : public UiFixture {};

TEST_F(UiWithRenderer, LaysOutForTheRenderersScreenAndFillsItsOverlay) {
    // Added after the UI, as the runner does: the UI fills the list in Render, the renderer then draws it.
    auto& renderer = engine.AddSystem(std::make_unique<NullRenderer>(Vec2{1920, 1080}));
    SceneObject& canvas = AddCanvas("Canvas");
    AddImage(canvas, "Square", {10, 10, 100, 100});
    Frame();
    EXPECT_EQ(ui.ScreenSize(), (Vec2{1920, 1080}));
    EXPECT_EQ(&ui.Overlay(), &renderer.Overlay());
    EXPECT_EQ(renderer.Stats().overlayQuads, 1);
}

}  // namespace
}  // namespace bw::test
