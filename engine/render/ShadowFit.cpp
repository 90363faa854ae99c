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
    float radius = 0;
    for (const Vec3& c : corners) radius = std::max(radius, Distance(c, centre));
    radius = std::ceil(radius);

    const Vec3 direction = view.lightDirection.Normalized();
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
    const Quat lightRotation = Quat::LookRotation(direction, up);
    const float texel = 2 * radius / float(std::max(view.mapSizeTexels, 1));
    Vec3 local = lightRotation.Inverse() * centre;
    local.x = std::floor(local.x / texel) * texel;
    local.y = std::floor(local.y / texel) * texel;
    const Vec3 snapped = lightRotation * local;

    const float back = radius + std::max(view.casterReachMetres, 0.0f);
    const Mat4 lightView = Mat4::View(snapped - direction * back, lightRotation);
    return {Mat4::Orthographic(-radius, radius, -radius, radius, 0, back + radius) * lightView, texel};
}

ShadowCascades FitShadowCascades(const ShadowView& view, float nearFraction) {
    ShadowView slice = view;
    slice.shadowDistance =
        std::max(view.shadowDistance * std::clamp(nearFraction, 0.0f, 1.0f), view.nearDistance + 0.01f);
    const ShadowCascade nearCascade{FitShadowBox(slice), slice.shadowDistance};
    slice.nearDistance = slice.shadowDistance;
    slice.shadowDistance = std::max(view.shadowDistance, slice.nearDistance + 0.01f);
    return {nearCascade, ShadowCascade{FitShadowBox(slice), slice.shadowDistance}};
}

}  // namespace bw
