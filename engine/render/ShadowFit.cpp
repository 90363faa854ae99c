/*
 * Fits a light-aligned orthographic box around a slice of the camera's view, and judges whether an
 * earlier box still covers what a new fit asks for. The cascade split runs the same fit on two
 * adjoining depth ranges. The check relies on the sphere, reach and sizes recorded in each box.
 */
#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw {

ShadowBox FitShadowBox(const ShadowView& view) {
    // A sphere around the shadowed slice of the view: its size does not change as the camera turns.
    const float halfFov = std::clamp(view.verticalFovDegrees, 1.0f, 179.0f) * std::numbers::pi_v<float> / 360;
    const float nearDistance = std::max(view.nearDistance, 0.01f);
    const float farDistance = std::max(view.shadowDistance, nearDistance + 0.01f);
    Vec3 corners[8];
    Vec3 centre{};
    for (int i = 0; i < 8; ++i) {
        const float d = i < 4 ? nearDistance : farDistance;
        const float h = d * std::tan(halfFov), w = h * view.aspect;
        corners[i] = view.cameraPosition + view.cameraRotation * Vec3{i & 1 ? w : -w, i & 2 ? h : -h, d};
        centre += corners[i] / 8;
    }
    float held = 0;
    for (const Vec3& c : corners) held = std::max(held, Distance(c, centre));
    // Rounding up to a whole metre absorbs most float noise in the sphere, which would otherwise
    // change the texel size: 41.3 held plus 4 of margin gives 46.
    const float radius = std::ceil(held + std::max(view.marginMetres, 0.0f));

    const Vec3 direction = view.lightDirection.Normalized();
    // An up vector parallel to the light would leave the rotation undefined.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
    const Quat lightRotation = Quat::LookRotation(direction, up);
    const float texel = 2 * radius / float(std::max(view.mapSizeTexels, 1));
    Vec3 local = lightRotation.Inverse() * centre;
    // Only the axes across the light are snapped; sliding along it does not move the texel grid.
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Vec3 snapped = lightRotation * local;

    const float reach = std::max(view.casterReachMetres, 0.0f);
    const float back = radius + reach;
    const Mat4 lightView = Mat4::View(snapped - direction * back, lightRotation);
    ShadowBox box;
    box.worldToClip = Mat4::Orthographic(-radius, radius, -radius, radius, 0, back + radius) * lightView;
    box.texelMetres = texel;
    box.heldCentre = centre;
    box.heldRadius = held;
    box.reachMetres = reach;
    box.halfSideMetres = radius;
    box.depthMetres = back + radius;
    box.lightDirection = direction;
    return box;
}

bool ShadowBoxHolds(const ShadowBox& drawn, const ShadowBox& wanted) {
    if (drawn.halfSideMetres <= 0 || Distance(drawn.lightDirection, wanted.lightDirection) > 1e-5f)
        return false;
    const Vec3 clip = drawn.worldToClip.TransformPoint(wanted.heldCentre);
    // The box sits within a texel of where it was fitted (it moves in whole texels).
    const float across = drawn.halfSideMetres + drawn.texelMetres - wanted.heldRadius;
    const float along = (clip.z + 1) / 2 * drawn.depthMetres;  // from the box's light-side face
    // With radius 46 and reach 100 the box is 192 m deep and its centre lies at 146. A sphere of
    // 41.3 there leaves 104.7 m towards the light, enough for the reach, and ends at 187.3.
    return std::abs(clip.x) * drawn.halfSideMetres <= across &&
           std::abs(clip.y) * drawn.halfSideMetres <= across &&
           along - wanted.heldRadius >= wanted.reachMetres && along + wanted.heldRadius <= drawn.depthMetres;
}

ShadowCascades FitShadowCascades(const ShadowView& view, float nearFraction, float farMarginMetres) {
    ShadowView slice = view;
    slice.marginMetres = 0;
    slice.shadowDistance =
        std::max(view.shadowDistance * std::clamp(nearFraction, 0.0f, 1.0f), view.nearDistance + 0.01f);
    const ShadowCascade nearCascade{FitShadowBox(slice), slice.shadowDistance};
    // The far slice starts where the near one ends, so no depth is left out: 80 m at a fraction of
    // 0.25 splits at 20.
    slice.nearDistance = slice.shadowDistance;
    slice.shadowDistance = std::max(view.shadowDistance, slice.nearDistance + 0.01f);
    slice.marginMetres = farMarginMetres;
    return {nearCascade, ShadowCascade{FitShadowBox(slice), slice.shadowDistance}};
}

}  // namespace bw
