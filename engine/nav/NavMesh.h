#pragma once
// A navigation mesh: the walkable surface of a scene as convex polygons, with path, closest-point and
// straight-walk queries on it. Built once from plain triangles; an empty mesh answers every query
// with "nothing", never a crash. Main thread only (queries share one search buffer).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Vec3.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavTileBuilder.h"

namespace bw {

class NavMesh {
public:
    /// An empty mesh.
    NavMesh();
    ~NavMesh();
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;

    /// Builds the mesh and logs its polygon count and build time. Empty or bad geometry, or geometry
    /// with nothing walkable, logs why and gives an empty mesh. `keptTile`, when given, receives a
    /// copy of the built tile (to be kept in a file).
    static NavMesh Build(const NavGeometry& geometry, const NavBuildSettings& settings = {},
                         NavTileData* keptTile = nullptr);
    /// The mesh of a tile built before (read back from a file); empty, with `error` set, when Detour
    /// refuses the tile. Logs nothing.
    static NavMesh FromTile(NavTileData tile, std::string& error);

    bool IsEmpty() const { return detour_ == nullptr; }
    int PolygonCount() const { return polygonCount_; }
    /// The settings the mesh was built with (unusable ones replaced by the defaults).
    const NavBuildSettings& Settings() const { return settings_; }

    /// The shortest way from `from` to `to`, both taken to their closest points on the mesh (within
    /// 2 m across and the agent's height up or down), string-pulled into corners.
    NavPath FindPath(Vec3 from, Vec3 to) const;
    /// The point of the mesh closest to `point`, within the same reach as FindPath.
    std::optional<Vec3> ClosestPoint(Vec3 point) const;
    /// Walks straight along the surface from `from` (taken to the mesh) towards `to` until an edge stops it.
    NavRayHit Raycast(Vec3 from, Vec3 to) const;

private:
    struct Detour;  // the Detour mesh and its query, only while there are polygons
    std::unique_ptr<Detour> detour_;
    int polygonCount_ = 0;
    NavBuildSettings settings_;
};

}  // namespace bw
