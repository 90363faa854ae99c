#pragma once
// The renderer as the rest of the engine sees it: a system that draws the scene and the 2D
// overlay at the end of every frame. GlRenderer draws with OpenGL; NullRenderer draws nothing, so
// the game runs without a display. Game code and the UI reach it with Renderer::Of(engine).
#include <filesystem>

#include "engine/core/EngineSystem.h"
#include "engine/core/math/Vec2.h"
#include "engine/render/OverlayList.h"
#include "engine/render/RenderStats.h"

namespace bw {

class Engine;

class Renderer : public EngineSystem {
public:
    /// The engine's renderer, or null when none was added.
    static Renderer* Of(const Engine& engine);
    /// The renderer's screen size, or the default 1280 × 720 when there is no renderer.
    static Vec2 ScreenSizeOf(const Engine& engine);

    /// Filled during the frame, drawn over the scene in order at its end, then emptied.
    OverlayList& Overlay() { return overlay_; }
    const RenderStats& Stats() const { return stats_; }

    /// The size of the drawing surface in pixels; overlay and touch positions use the same pixels.
    virtual Vec2 ScreenSizePixels() const = 0;
    /// Writes the last frame as a PNG file; false (logged) when there is no picture to write.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
    /// Keeps every shown frame readable for SaveScreenshot. A renderer that draws straight into a
    /// window has nothing left to read once a frame is shown, so keeping costs it a copy a frame.
    void KeepShownFrames(bool keep) { keepShownFrames_ = keep; }

    /// Asks for every kind of drawing to be done once, out of sight, right after the next frame is
    /// shown, so that the first frames of later scenes do not build what it builds (on a software
    /// rasteriser, each program's code for each set of render states: tens of milliseconds each).
    /// For a moment when the picture holds still, such as a splash screen's wait. Only a renderer
    /// that draws into a window does it.
    void WarmUpAfterNextFrame() { warmUpAsked_ = true; }

    /// Fraction of the screen's resolution the scene is drawn at (0.5..1, clamped and logged).
    float RenderScale() const { return renderScale_; }
    void SetRenderScale(float scale);

protected:
    OverlayList overlay_;
    RenderStats stats_;
    bool keepShownFrames_ = false;
    bool warmUpAsked_ = false;

private:
    float renderScale_ = 1.0f;
};

}  // namespace bw
