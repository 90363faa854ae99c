#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

namespace bw {

Frustum::Frustum(const Mat4& vp) {
    // Each plane is the last row of the matrix plus or minus one of the others (clip-space bounds).
    auto row = [&](int r) { return Vec4{vp.At(r, 0), vp.At(r, 1), vp.At(r, 2), vp.At(r, 3)}; };
    const Vec4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 a = row(axis);
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            Plane& plane = planes_[std::size_t(axis) * 2 + std::size_t(side)];
            plane.normal = {w.x + sign * a.x, w.y + sign * a.y, w.z + sign * a.z};
            plane.offset = w.w + sign * a.w;
            const float length = plane.normal.Length();
            if (length > 0) {
                plane.normal = plane.normal / length;
                plane.offset /= length;
            }
        }
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& plane : planes_) {
        // The box corner farthest along the plane's normal decides.
        const Vec3 farthest{plane.normal.x >= 0 ? box.max.x : box.min.x,
                            plane.normal.y >= 0 ? box.max.y : box.min.y,
                            plane.normal.z >= 0 ? box.max.z : box.min.z};
        if (Dot(plane.normal, farthest) + plane.offset < 0) return false;
    }
    return true;
}

bool Frustum::SeesCone(Vec3 direction, float coneRadians) const {
    // The side planes come first (x, then y) and pass through the eye, so far out only their
    // normals count.
    const float reach = std::sin(std::min(coneRadians, 1.5707963f));
    for (std::size_t side = 0; side < 4; ++side)
        if (Dot(planes_[side].normal, direction) < -reach) return false;
    return true;
}

}  // namespace bw
