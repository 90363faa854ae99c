/*
 * Works out the canvas scale and keeps the canvas listed in UiSystem between activation and
 * deactivation; reading the placement first has UiSystem bring the layout up to date.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace bw {

float Canvas::ScaleFor(Vec2 screenPixels, Vec2 reference, float match) {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (reference.x <= 0 || reference.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0) return 1;
    const float t = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    // For 2560x800 against 1280x800 the logarithms are 1 and 0; a half blend gives 2^0.5, about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

const UiPlacement& Canvas::Placement() const {
    UiSystem::Of(engine()).LatestLayout();
    return placement_;
}

void Canvas::OnActivated() {
    if (designResolution.x <= 0 || designResolution.y <= 0) {
        Log::Warning("Canvas on '" + object().name +
                     "': reference resolution must be positive; using 1280x800");
        designResolution = {1280, 800};
    }
    UiSystem::Of(engine()).AddCanvas(*this);
}

void Canvas::OnDeactivated() {
    UiSystem::Of(engine()).RemoveCanvas(*this);
}

}  // namespace bw
