#pragma once
// Immediate-mode labels for overlays (debug read-outs, floating names): call once per frame for
// every frame the label should show; nothing to create or destroy.
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vec2.h"

namespace bw {

/// Draws `text` this frame over every canvas, in the default font, through the current engine's
/// UiSystem (see UiSystem::DrawLabel): `topLeft` in window pixels (origin bottom-left), em size
/// `sizePixels`, both multiplied by `scale`.
void DrawLabel(std::string_view text, Vec2 topLeft, float sizePixels, Color color, float scale = 1);

}  // namespace bw
