#pragma once
// Shared ground for the navigation tests: a 20 m square floor (top at y = 0) with a 4 m box standing
// in its middle, and a 6 m island 10 m off its +X edge that no path reaches.
#include <algorithm>
#include <cmath>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavGeometry.h"

namespace bw::test {

inline const NavBox kFloor{{0, -0.1f, 0}, {20, 0.2f, 20}};
inline const NavBox kBlock{{0, 1, 0}, {4, 2, 4}};
inline const NavBox kIsland{{23, -0.1f, 0}, {6, 0.2f, 6}};
inline constexpr Vec3 kWestOfBlock{-8, 0, 0.5f};
inline constexpr Vec3 kEastOfBlock{8, 0, -0.5f};
inline constexpr Vec3 kOnIsland{23, 0, 0};

/// Metres from the point to the box's outline seen from above; negative inside it.
inline float OutsideFootprint(const NavBox& box, Vec3 p) {
    return std::max(std::fabs(p.x - box.centre.x) - box.size.x / 2,
                    std::fabs(p.z - box.centre.z) - box.size.z / 2);
}

inline NavGeometry FloorWithBlock() {
    NavGeometry g;
    g.AddBox(kFloor);
    g.AddBlocker(kBlock);
    return g;
}

}  // namespace bw::test
