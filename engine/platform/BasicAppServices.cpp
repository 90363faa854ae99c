/*
 * Checks settings before they are stored: counts and limits outside their range are pulled to the
 * nearest allowed value with a warning, while a resolution without a positive width and height is
 * dropped whole.
 */
#include "engine/platform/BasicAppServices.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace bw {

void BasicAppServices::SetVSyncCount(int blanksPerFrame) {
    const int clamped = std::clamp(blanksPerFrame, 0, kMaxVSyncCount);
    if (clamped != blanksPerFrame) {
        Log::Warning("Vertical-sync count " + std::to_string(blanksPerFrame) + " is out of range; using " +
                     std::to_string(clamped));
    }
    vSyncCount_ = clamped;
}

void BasicAppServices::SetQuality(const QualitySettings& quality) {
    quality_ = quality;
    // The copy above carries shadows over unchanged; a texture limit of 5 is stored as 2.
    quality_.textureLimit = std::clamp(quality.textureLimit, 0, QualitySettings::kMaxTextureLimit);
    if (quality_.textureLimit != quality.textureLimit) {
        Log::Warning("Texture limit " + std::to_string(quality.textureLimit) + " is out of range; using " +
                     std::to_string(quality_.textureLimit));
    }
}

void BasicAppServices::SetResolution(ScreenResolution resolution, bool fullScreen) {
    // A refused size leaves the full-screen flag alone too: 0x600 with fullScreen true changes
    // neither.
    if (resolution.width <= 0 || resolution.height <= 0) {
        Log::Warning("Screen resolution " + std::to_string(resolution.width) + "x" +
                     std::to_string(resolution.height) + " ignored");
        return;
    }
    resolution_ = resolution;
    fullScreen_ = fullScreen;
}

}  // namespace bw
