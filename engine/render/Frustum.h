#pragma once
// The six planes of a view volume, taken from a view-projection matrix; used to skip what a
// camera or the shadow map cannot see.
#include <array>

#include "engine/render/Bounds.h"
#include "engine/render/Mat4.h"

namespace bw {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one plane (a box near a corner may pass).
    bool Intersects(const Bounds& box) const;
    /// Whether a direction within `coneRadians` of the unit `direction` can be in view, looking out
    /// from the eye to infinity: false only when the cone lies wholly outside one of the four side
    /// planes (a cone near a corner may pass).
    bool SeesCone(Vec3 direction, float coneRadians) const;

private:
    struct Plane {
        Vec3 normal;  // points into the volume
        float offset = 0;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace bw
