#pragma once
// The built-in shapes. Every shape is centred on its bounds except the plane and the track pieces,
// whose road surface starts at the origin (see each one). Sizes are metres.
#include <memory>

#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace bw {

/// A flat road slab bent along a circular arc in the ground plane.
struct CurvedTrackShape {
    float radius = 20.0f;        // metres from the arc's centre to the road's centre line
    float angleDegrees = 90.0f;  // how far it turns; positive turns right (towards +X), negative left
    float width = 8.0f;          // metres across the road
    float thickness = 0.5f;      // metres below the road surface
    int segments = 16;           // straight pieces along the arc
};

/// A road slab that climbs a full vertical circle, drifting sideways so its exit clears its entry.
struct LoopShape {
    float radius = 12.0f;      // metres from the loop's centre to the road surface
    float width = 8.0f;        // metres across the road
    float thickness = 0.5f;    // metres behind the road surface
    float sideOffset = 10.0f;  // metres the exit lies to the right (+X) of the entry
    int segments = 48;         // straight pieces around the circle
};

class MeshShapes {
public:
    /// A box of `size`.
    static std::shared_ptr<Mesh> Box(Vec3 size);
    /// A ramp in a box of `size`: it rises along +Z, from the bottom at -Z to the full height at +Z.
    static std::shared_ptr<Mesh> Wedge(Vec3 size);
    /// Upright (along Y), with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    /// Upright; `height` includes both rounded ends (at least 2 × radius).
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int rings = 8);
    /// Facing up (+Y) at y = 0, `size` along X and Z; the texture repeats `uvTiles` times.
    static std::shared_ptr<Mesh> Plane(Vec2 size, int subdivisions = 1, Vec2 uvTiles = {1, 1});
    /// The road starts at the origin heading +Z with its surface at y = 0.
    static std::shared_ptr<Mesh> CurvedTrack(const CurvedTrackShape& shape);
    /// The road starts at the origin heading +Z with its surface at y = 0 and goes up and over.
    static std::shared_ptr<Mesh> Loop(const LoopShape& shape);
};

}  // namespace bw
