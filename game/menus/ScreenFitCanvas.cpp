#include "game/menus/ScreenFitCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace bw::game {
namespace {

/// The canvas blend that fits `design` wholly inside `screenPixels`: 1 (height) or 0 (width).
float FollowHeightFor(Vec2 screenPixels, Vec2 design) {
    if (screenPixels.x <= 0 || screenPixels.y <= 0 || design.x <= 0 || design.y <= 0) return 1;
    // Wider than the design: the height is the tighter side (cross-multiplied, no division).
    return screenPixels.x * design.y >= design.x * screenPixels.y ? 1.0f : 0.0f;
}

}  // namespace

void ScreenFitCanvas::OnActivated() {
    if (!object().Get<Canvas>())
        Log::Warning("ScreenFitCanvas on '" + object().name +
                     "': no Canvas on the object; nothing is fitted");
    Fit();
}

void ScreenFitCanvas::OnFrame() {
    Fit();
}

void ScreenFitCanvas::Fit() {
    if (Canvas* canvas = object().Get<Canvas>())
        canvas->followHeight = FollowHeightFor(UiSystem::Of(engine()).ScreenSize(), canvas->designResolution);
}

}  // namespace bw::game
