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
    // Room around the view in every direction, so the box still holds the view after the camera
    // moved a little and a tile drawn earlier can be used again (costs sharpness in proportion).
    float marginMetres = 0;
};

struct ShadowBox {
    Mat4 worldToClip;       // world → shadow map clip space
    float texelMetres = 0;  // the side of one shadow-map texel in the world
    // What the box was fitted to hold: a sphere around the shadowed slice of the view, margin left
    // out, and how far towards the light its casters are caught.
    Vec3 heldCentre;
    float heldRadius = 0;
    float reachMetres = 0;
    float halfSideMetres = 0;  // of the square across the light (margin included)
    float depthMetres = 0;     // along the light
    Vec3 lightDirection;
};

ShadowBox FitShadowBox(const ShadowView& view);

/// Whether a tile drawn with `drawn` still serves a frame that wants `wanted`: the same light, and
/// the sphere and caster reach `wanted` must hold lie inside `drawn`'s box.
bool ShadowBoxHolds(const ShadowBox& drawn, const ShadowBox& wanted);

/// The near and the far cascade: the part of the view nearer than `farDepth` metres (view depth)
/// that each holds, and its box.
struct ShadowCascade {
    ShadowBox box;
    float farDepth = 0;
};
using ShadowCascades = std::array<ShadowCascade, 2>;

/// The near cascade ends at `nearFraction` of the shadow distance, the far one at all of it; the
/// far one gets `farMarginMetres` of room (ShadowView::marginMetres), the near one none.
ShadowCascades FitShadowCascades(const ShadowView& view, float nearFraction, float farMarginMetres = 0);

}  // namespace bw
