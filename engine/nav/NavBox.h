#pragma once
// A box in an object's local space: the unit of walkable ground and of obstacles in scene documents,
// written {"centre": [x, y, z], "size": [x, y, z]}. A box of no height (size y = 0) is a flat quad.
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/math/Vec3.h"

namespace bw {

struct NavBox {
    Vec3 centre;              // local metres
    Vec3 size = Vec3::One();  // local metres, full extent on each axis; none may be negative
};

template <>
struct FieldCodec<NavBox> {
    static std::string TypeName() { return "NavBox"; }
    static std::string Read(const Json& j, NavBox& out, DocumentReader& reader);
};

}  // namespace bw
