/*
 * Turns a requested render scale into a usable one, and that into a pixel size.
 */
#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace bw {

float ClampRenderScale(float scale) {
    // NaN would pass through clamp unchanged, so anything not finite becomes full scale first,
    // even minus infinity.
    return std::clamp(std::isfinite(scale) ? scale : kMaxRenderScale, kMinRenderScale, kMaxRenderScale);
}

PixelSize ScaledRenderSize(PixelSize screen, float scale) {
    const float s = ClampRenderScale(scale);
    // A side of 1281 at 0.5 is 640.5 and rounds to 641; a side of 0 becomes 1.
    auto side = [s](int pixels) { return std::max(1, int(std::lround(float(pixels) * s))); };
    return {side(screen.width), side(screen.height)};
}

}  // namespace bw
