#include "engine/render/SeaRings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace bw {
namespace {

// Lookups start up to a texel or two out along the normal and filter 2 × 2 texels: a little room.
constexpr float kShadowMarginMetres = 2.0f;

// The distance the rings' squares measure: the larger of the two across the water.
float AcrossWater(Vec3 p, Vec3 camera) {
    return std::max(std::abs(p.x - camera.x), std::abs(p.z - camera.z));
}

// Where the line through a and b, which rise apart, meets the water.
Vec3 OnWater(Vec3 a, Vec3 b, float seaHeight) {
    return a + (b - a) * ((seaHeight - a.y) / (b.y - a.y));
}

// How far from the camera across the water the box of one shadow
// cascade meets the water: the lines along the light through its four side edges, taken whole, so
// the answer errs on the far side.
float ShadowReach(const Mat4& worldToTexture, Vec3 camera, float seaHeight) {
    const Mat4 toWorld = worldToTexture.Inverse();
    float reach = 0;
    for (const float u : {0.0f, 1.0f})
        for (const float v : {0.0f, 1.0f}) {
            const Vec3 a = toWorld.TransformPoint({u, v, 0}), b = toWorld.TransformPoint({u, v, 1});
            if (std::abs(b.y - a.y) < 1e-6f)
                return std::numeric_limits<float>::infinity();  // light along the water
            reach = std::max(reach, AcrossWater(OnWater(a, b, seaHeight), camera));
        }
    return reach + kShadowMarginMetres;
}

// How far from the camera across the water the shadowed part of its view (nearer than
// `depthMetres` of view depth) meets the water: the farthest point where an edge of that slice of
// the view crosses the water's plane. Beyond it no pixel looks a shadow up, whatever the cascades'
// boxes cover; 0 when the slice does not reach the water.
float ViewSliceReach(const FrameUniforms& frame, float seaHeight, float depthMetres) {
    const float farNdc = std::min(frame.projection.TransformPoint({0, 0, -depthMetres}).z, 1.0f);
    const Mat4 toWorld = frame.viewProjection.Inverse();
    std::array<Vec3, 8> corners;  // near corners first, then the slice's far ones in the same order
    for (int i = 0; i < 8; ++i)
        corners[std::size_t(i)] =
            toWorld.TransformPoint({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, i < 4 ? -1.0f : farNdc});
    const int edges[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                              {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    float reach = 0;
    for (const auto& [from, to] : edges) {
        const Vec3 a = corners[std::size_t(from)], b = corners[std::size_t(to)];
        if ((a.y - seaHeight) * (b.y - seaHeight) > 0) continue;  // both on one side of the water
        const Vec3 onWater = std::abs(b.y - a.y) < 1e-6f ? a : OnWater(a, b, seaHeight);
        reach = std::max(reach, AcrossWater(onWater, frame.cameraPosition));
    }
    return reach > 0 ? reach + kShadowMarginMetres : 0;
}

}  // namespace

SeaRings PlanSeaRings(const FrameUniforms& frame, float seaHeight, float extentMetres) {
    SeaRings rings;
    if (frame.shadows) {
        for (const Mat4& cascade : frame.shadowTexture)
            rings.shadowedMetres =
                std::max(rings.shadowedMetres, ShadowReach(cascade, frame.cameraPosition, seaHeight));
        // The cascades' boxes reach far out along a low sun, well past where shadows end.
        rings.shadowedMetres =
            std::min(rings.shadowedMetres, ViewSliceReach(frame, seaHeight, frame.shadowEndDepthMetres));
    }
    // Past fogEnd (or just past fogStart when the range is empty) the fog is whole; a pixel that far
    // across the water is at least that far from the eye.
    const float fogWhole =
        frame.fog ? std::max(frame.fogEndMetres, frame.fogStartMetres + 0.001f) : extentMetres;
    rings.shadedMetres = std::clamp(fogWhole, 0.0f, extentMetres);
    rings.shadowedMetres = std::clamp(rings.shadowedMetres, 0.0f, rings.shadedMetres);
    return rings;
}

}  // namespace bw
