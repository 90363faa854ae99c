#pragma once
// The scene may be drawn at a fraction of the screen's resolution and stretched to fit, to save
// fill on slow devices; the 2D overlay is always drawn at full resolution.
#include "engine/render/PixelSize.h"

namespace bw {

inline constexpr float kMinRenderScale = 0.5f;
inline constexpr float kMaxRenderScale = 1.0f;

/// The scale clamped to kMinRenderScale..kMaxRenderScale.
float ClampRenderScale(float scale);
/// The size the scene is drawn at for a screen of `screen` pixels: each side scaled and rounded,
/// at least one pixel.
PixelSize ScaledRenderSize(PixelSize screen, float scale);

}  // namespace bw
