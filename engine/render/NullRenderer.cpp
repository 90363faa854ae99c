/*
 * Counts each frame and its overlay quads before emptying the list, since the count would read
 * zero after the clear.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace bw {

void NullRenderer::Render(const Clock&) {
    ++stats_.frames;
    stats_.overlayQuads = int(overlay_.Quads().size());
    overlay_.Clear();
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Log::Warning("Screenshot '" + file.string() + "' not written: nothing is drawn without a display");
    return false;
}

}  // namespace bw
