/*
 * Checks the renderer that draws nothing but still keeps a screen size, an overlay and frame
 * statistics, both inside a running engine and alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"

namespace bw::test {
namespace {

TEST(NullRenderer, DrawsNothingCountsTheOverlayAndClearsIt) {
    Engine engine;
    EXPECT_EQ(Renderer::Of(engine), nullptr);
    // Without a renderer the engine still reports a screen size, 1280 × 720.
    EXPECT_EQ(Renderer::ScreenSizeOf(engine), (Vec2{1280, 720}));
    NullRenderer& renderer = engine.AddSystem(std::make_unique<NullRenderer>(Vec2{640, 480}));
    ASSERT_EQ(Renderer::Of(engine), &renderer);
    EXPECT_EQ(Renderer::ScreenSizeOf(engine), (Vec2{640, 480}));

    OverlayQuad quad;
    quad.screenRect = {0, 0, 10, 10};
    renderer.Overlay().Add(quad);
    renderer.Overlay().Add(quad);
    engine.RunFrame(1.0 / 60);
    // The frame counts the quads before clearing them, so the count of 2 outlives the emptied
    // list; the next frame, with nothing added, counts 0.
    EXPECT_TRUE(renderer.Overlay().Quads().empty());
    EXPECT_EQ(renderer.Stats().overlayQuads, 2);
    engine.RunFrame(1.0 / 60);
    EXPECT_EQ(renderer.Stats().overlayQuads, 0);
    EXPECT_EQ(renderer.Stats().frames, 2);
}

TEST(NullRenderer, HasNoScreenshotToWrite) {
    NullRenderer renderer;
    LogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never-written.png"));
    EXPECT_TRUE(log.Contains("not written"));
}

}  // namespace
}  // namespace bw::test
