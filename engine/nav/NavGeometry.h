#pragma once
// What a navigation mesh is built from: walkable triangles and blocking volumes, in world space
// (metres, +Y up). Scenes fill it from NavWalkable and NavObstacle; tools and tests fill it directly.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"
#include "engine/nav/NavBox.h"

namespace bw {

/// A volume cut out of the walkable surface: a convex footprint standing between two heights.
struct NavBlocker {
    std::vector<Vec2> footprint;  // world (x, z) corners of a convex outline, in order around it
    float bottomY = 0;            // world metres
    float topY = 0;               // world metres
};

struct NavGeometry {
    std::vector<Vec3> vertices;
    /// Three per triangle. A face is walkable when (b - a) x (c - a) points up within the slope
    /// limit; steeper faces still count as solid (walls, box sides).
    std::vector<int> indices;
    std::vector<NavBlocker> blockers;

    /// The identity placement, for geometry written straight in world space.
    static Transform::Pose WorldPlacement() { return {Vec3::Zero(), Quat::Identity(), Vec3::One()}; }

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// The box's faces, placed by `pose` (its object's world placement); a box of no height gives
    /// only its top face.
    void AddBox(const NavBox& box, const Transform::Pose& pose = WorldPlacement());
    /// The box, placed by `pose`, as a blocker: its outline seen from above, from its lowest to its
    /// highest corner.
    void AddBlocker(const NavBox& box, const Transform::Pose& pose = WorldPlacement());

    int TriangleCount() const { return int(indices.size() / 3); }
};

}  // namespace bw
