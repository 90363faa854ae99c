#pragma once
// Where the shadow map looks: an orthographic box along the light that holds the part of the
// camera's view within the shadow distance, plus room towards the light for what casts into it.
// The box moves in whole shadow-map texels, so shadow edges do not shimmer as the camera moves.
// The view is cut into cascades by depth, each with a box of its own, so the near part the chase
// camera sees up close gets small texels and the far part still has shadows.
#include <array>
#include <vector>

#include "engine/core/math/Quat.h"
#include "engine/render/Mat4.h"

namespace bw {

struct ShadowView {
    Vec3 cameraPosition;
    Quat cameraRotation;
    float verticalFovDegrees = 60;
    float aspect = 1;
    float nearDistance = 0.3f;      // metres
    float shadowDistance = 80;      // metres: the far end of the shadowed part of the view
    Vec3 lightDirection{0, -1, 0};  // the way the light travels, unit
    float casterReachMetres = 100;  // how far towards the light casters are still caught
    int mapSizeTexels = 2048;
};

struct ShadowBox {
    Mat4 worldToClip;       // world → shadow map clip space
    float texelMetres = 0;  // the side of one shadow-map texel in the world
};

ShadowBox FitShadowBox(const ShadowView& view);

inline constexpr int kMaxShadowCascades = 4;

/// One cascade: light view space → its shadow-map layer's texture coordinates and depth (0..1),
/// as a scale and an offset per axis, for surfaces whose view depth is up to `farDepth`.
struct ShadowCascade {
    ShadowBox box;
    Vec3 scale;
    Vec3 offset;
    float farDepth = 0;
};

struct ShadowCascades {
    Mat4 lightView;  // world → light view space, shared by every cascade
    int count = 0;
    std::array<ShadowCascade, kMaxShadowCascades> cascades;
};

/// Boxes for the slices of the view ending at `farFractions` of the shadow distance (rising, the
/// last 1), at most kMaxShadowCascades of them.
ShadowCascades FitShadowCascades(const ShadowView& view, const std::vector<float>& farFractions);

}  // namespace bw
