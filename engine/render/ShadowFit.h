#pragma once
// Where the shadow map looks: an orthographic box along the light that holds the part of the
// camera's view within the shadow distance, plus room towards the light for what casts into it.
// The box moves in whole shadow-map texels, so shadow edges do not shimmer as the camera moves.
// The view is cut in two cascades by depth, each with a box of its own, so the near part the chase
// camera sees up close gets small texels and the far part still has shadows.
#include <array>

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

/// The near and the far cascade: the part of the view nearer than `farDepth` metres (view depth)
/// that each holds, and its box.
struct ShadowCascade {
    ShadowBox box;
    float farDepth = 0;
};
using ShadowCascades = std::array<ShadowCascade, 2>;

/// The near cascade ends at `nearFraction` of the shadow distance, the far one at all of it.
ShadowCascades FitShadowCascades(const ShadowView& view, float nearFraction);

}  // namespace bw
