#pragma once
// An axis-aligned box: what the renderer culls with and what shadows are fitted around.
#include <algorithm>

#include "engine/core/math/Vec3.h"
#include "engine/render/Mat4.h"

namespace bw {

struct Bounds {
    Vec3 min{};
    Vec3 max{};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    /// Metres from `p` to the nearest point of the box (0 inside it).
    float DistanceTo(Vec3 p) const {
        const Vec3 outside{std::max({min.x - p.x, 0.0f, p.x - max.x}),
                           std::max({min.y - p.y, 0.0f, p.y - max.y}),
                           std::max({min.z - p.z, 0.0f, p.z - max.z})};
        return outside.Length();
    }
    /// Metres from `p` to the farthest point of the box (a corner).
    float FarthestDistanceTo(Vec3 p) const {
        const Vec3 across{std::max(p.x - min.x, max.x - p.x), std::max(p.y - min.y, max.y - p.y),
                          std::max(p.z - min.z, max.z - p.z)};
        return across.Length();
    }
    /// The box around this one after `transform` (its eight corners moved, boxed again).
    Bounds Transformed(const Mat4& transform) const;
    bool operator==(const Bounds&) const = default;
};

}  // namespace bw
