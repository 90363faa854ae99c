#include "engine/render/SeaRings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw {
namespace {

// Lookups start up to a texel or two out along the normal and filter 2 × 2 texels: a little room.
constexpr float kShadowMarginMetres = 2.0f;

// How far from the camera (the larger of the two distances across the water) the box of one shadow
// cascade meets the water: the lines along the light through its four side edges, taken whole, so
// the answer errs on the far side.
float ShadowReach(const Mat4& worldToTexture, Vec3 camera, float seaHeight) {
    const Mat4 toWorld = worldToTexture.Inverse();
    float reach = 0;
    for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
            const Vec3 a = toWorld.TransformPoint({u, v, 0}), b = toWorld.TransformPoint({u, v, 1});
            const float rise = b.y - a.y;
            if (std::abs(rise) < 1e-6f)
                return std::numeric_limits<float>::infinity();  // light along the water
            const Vec3 onWater = a + (b - a) * ((seaHeight - a.y) / rise);
            reach = std::max({reach, std::abs(onWater.x - camera.x), std::abs(onWater.z - camera.z)});
        }
    return reach + kShadowMarginMetres;
}

}  // namespace

SeaRings PlanSeaRings(const FrameUniforms& frame, float seaHeight, float extentMetres) {
    SeaRings rings;
    if (frame.shadows)
        for (const Mat4& cascade : frame.shadowTexture)
            rings.shadowedMetres =
                std::max(rings.shadowedMetres, ShadowReach(cascade, frame.cameraPosition, seaHeight));
    // Past fogEnd (or just past fogStart when the range is empty) the fog is whole; a pixel that far
    // across the water is at least that far from the eye.
    const float fogWhole =
        frame.fog ? std::max(frame.fogEndMetres, frame.fogStartMetres + 0.001f) : extentMetres;
    rings.shadedMetres = std::clamp(fogWhole, 0.0f, extentMetres);
    rings.shadowedMetres = std::clamp(rings.shadowedMetres, 0.0f, rings.shadedMetres);
    return rings;
}

}  // namespace bw
