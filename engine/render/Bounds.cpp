/*
 * Boxes a moved box again; after a turn the result can be larger than what it surrounds.
 */
#include "engine/render/Bounds.h"

namespace bw {

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 first = transform.TransformPoint(min);
    Bounds result{first, first};
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 1, 2 and 4 pick max on x, y and z: corner 5 is (max.x, min.y, max.z), and corner 0,
        // all min, is already in.
        const Vec3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
        result.Encapsulate(transform.TransformPoint(p));
    }
    return result;
}

}  // namespace bw
