#pragma once
// The headless renderer: draws nothing, empties the overlay each frame and counts what it was
// given, so the whole game runs (and is tested) without a display.
#include "engine/render/Renderer.h"

namespace bw {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vec2 screenSizePixels = {1280, 720}) : screenSize_(screenSizePixels) {}

    void Render(const Clock& clock) override;
    Vec2 ScreenSizePixels() const override { return screenSize_; }
    void SetScreenSizePixels(Vec2 size) { screenSize_ = size; }
    /// There is no picture headless: logs a warning and returns false.
    bool SaveScreenshot(const std::filesystem::path& file) override;

private:
    Vec2 screenSize_;
};

}  // namespace bw
