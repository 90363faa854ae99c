#pragma once
// The answer of a path query: the corners of the shortest way along the navigation mesh.
#include <vector>

#include "engine/core/math/Vec3.h"

namespace bw {

enum class NavPathStatus {
    Complete,  // the corners lead to the destination (its closest point on the mesh)
    Partial,   // the destination cannot be reached; the corners lead as close to it as the mesh allows
    None,      // no mesh, or the start or the destination is off the mesh: no corners
};

struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vec3> corners;  // world metres on the mesh surface; the start first, the end last

    bool IsComplete() const { return status == NavPathStatus::Complete; }
    /// Metres along the corners.
    float Length() const {
        float metres = 0;
        for (size_t i = 1; i < corners.size(); ++i) metres += Distance(corners[i - 1], corners[i]);
        return metres;
    }
};

/// Where a straight walk along the mesh surface stops.
struct NavRayHit {
    bool blocked = false;  // an edge of the mesh (or no mesh under the start) stops it short of the end
    float fraction = 0;    // 0..1 of the way from the start to the end that can be walked
    Vec3 position;         // world metres, the point it reaches
};

}  // namespace bw
