/*
 * Wraps a Detour mesh and its query object behind plain path, closest-point and ray queries. Build
 * has BuildNavTile make a tile from the geometry and passes it to FromTile, which loads it into
 * Detour. detour_ is set only after every loading step has succeeded, so a null pointer is what
 * marks an empty mesh. The queries test for that first, then use Detour::Find to take a point to a
 * polygon, because Detour's searches start from a polygon reference as well as a position.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavTileBuilder.h"

namespace bw {
namespace {

constexpr int kSearchNodes = 4096;  // enough for a level of a few thousand polygons
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
constexpr float kReachAcrossMetres = 2.0f;

struct Nearest {
    dtPolyRef polygon;
    Vec3 point;
};

}  // namespace

struct NavMesh::Detour {
    struct FreeMesh {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct FreeQuery {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };
    // Declared before query, which points into it: members are destroyed in reverse order, so the
    // query goes first.
    std::unique_ptr<dtNavMesh, FreeMesh> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, FreeQuery> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;  // every polygon is plain walkable ground, all of equal cost
    float reach[3];        // half extents of the search box around a query point

    // Detour also reports success when no polygon lies in the search box, leaving the reference 0,
    // so both are checked. Passing &point.x relies on x, y and z lying next to each other as
    // floats.
    std::optional<Nearest> Find(Vec3 point) const {
        Nearest found{0, {}};
        if (dtStatusFailed(
                query->findNearestPoly(&point.x, reach, &filter, &found.polygon, &found.point.x)) ||
            !found.polygon)
            return std::nullopt;
        return found;
    }
};

// Defaulted here, where Detour is a complete type, as unique_ptr needs that to delete it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

NavMesh NavMesh::FromTile(NavTileData tile, std::string& error) {
    NavMesh mesh;
    // Set before the checks, so a mesh that stays empty still reports its settings.
    mesh.settings_ = tile.settings;
    if (!tile.bytes || tile.size <= 0) {
        error = "no tile to load";
        return mesh;
    }
    auto detour = std::make_unique<Detour>();
    // Detour takes the bytes over only if init succeeds; until then tile owns them.
    // DT_TILE_FREE_DATA makes the mesh free them with dtFree, so they must come from Detour's
    // allocator.
    if (dtStatusFailed(detour->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA))) {
        error = "the polygons could not be loaded";
        return mesh;
    }
    (void)tile.bytes.release();  // the mesh frees them now
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), kSearchNodes))) {
        error = "no memory for path searches";
        return mesh;
    }
    // Accepts a polygon with any flag bit set; one with no flags at all would still be refused.
    detour->filter.setIncludeFlags(0xffff);
    // Half extents: with the default agent height of 1.8 m the box is 4 m across and 3.6 m tall,
    // centred on the point.
    detour->reach[0] = detour->reach[2] = kReachAcrossMetres;
    detour->reach[1] = mesh.settings_.agentHeight;
    mesh.detour_ = std::move(detour);
    mesh.polygonCount_ = tile.polygonCount;
    return mesh;
}

NavMesh NavMesh::Build(const NavGeometry& geometry, const NavBuildSettings& settings, NavTileData* keptTile) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    NavTileData tile = BuildNavTile(geometry, settings, error);
    // Copied before FromTile, which hands the original bytes to Detour. If the tile could not be
    // built, keptTile is left as it was.
    if (error.empty() && keptTile) {
        *keptTile = NavTileData::Allocate(tile.size);
        if (keptTile->bytes) std::memcpy(keptTile->bytes.get(), tile.bytes.get(), size_t(tile.size));
        keptTile->polygonCount = tile.polygonCount;
        keptTile->settings = tile.settings;
    }
    const NavBuildSettings used = tile.settings;
    NavMesh built = error.empty() ? FromTile(std::move(tile), error) : NavMesh();
    if (!error.empty()) {
        built.settings_ = used;
        Log::Warning("navigation mesh is empty: " + error + " (" + std::to_string(geometry.TriangleCount()) +
                     " triangles); agents will find no paths");
        return built;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    char line[160];
    std::snprintf(line, sizeof line,
                  "navigation mesh built: %d polygons from %d triangles, %d blockers in %.1f ms",
                  built.polygonCount_, geometry.TriangleCount(), int(geometry.blockers.size()), ms);
    Log::Info(line);
    return built;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    NavPath path;
    if (IsEmpty()) return path;
    const Detour& d = *detour_;
    std::optional<Nearest> start = d.Find(from), end = d.Find(to);
    if (!start || !end) return path;

    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    dtStatus status = d.query->findPath(start->polygon, end->polygon, &start->point.x, &end->point.x,
                                        &d.filter, polygons.data(), &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) return path;

    Vec3 goal = end->point;
    // Detour's search also succeeds when the end is out of reach, and then stops at the polygon
    // nearest to it. Only the last polygon tells the two cases apart.
    const bool reachesEnd = polygons[size_t(polygonCount - 1)] == end->polygon;
    if (!reachesEnd)
        d.query->closestPointOnPoly(polygons[size_t(polygonCount - 1)], &end->point.x, &goal.x, nullptr);

    std::array<Vec3, kMaxCorners> corners;
    int cornerCount = 0;
    if (dtStatusFailed(d.query->findStraightPath(&start->point.x, &goal.x, polygons.data(), polygonCount,
                                                 &corners[0].x, nullptr, nullptr, &cornerCount, kMaxCorners)))
        return path;
    // Filled in last, so every earlier return gives None without corners.
    path.corners.assign(corners.begin(), corners.begin() + cornerCount);
    path.status = reachesEnd ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path;
}

std::optional<Vec3> NavMesh::ClosestPoint(Vec3 point) const {
    if (IsEmpty()) return std::nullopt;
    std::optional<Nearest> found = detour_->Find(point);
    if (!found) return std::nullopt;
    return found->point;
}

NavRayHit NavMesh::Raycast(Vec3 from, Vec3 to) const {
    // The answer when there is no mesh, no ground near the start or a failed query: blocked at
    // once, at from.
    NavRayHit hit{true, 0, from};
    if (IsEmpty()) return hit;
    const Detour& d = *detour_;
    std::optional<Nearest> start = d.Find(from);
    if (!start) return hit;
    dtRaycastHit walk{};  // no visited polygons wanted: path stays null
    if (dtStatusFailed(d.query->raycast(start->polygon, &start->point.x, &to.x, &d.filter, 0, &walk)))
        return hit;
    const float t = walk.t;
    hit.blocked = t <= 1.0f;  // Detour answers FLT_MAX when nothing stops the walk
    // A t of 0.25 on an 8 m walk means an edge stops it after 2 m.
    hit.fraction = hit.blocked ? t : 1.0f;
    hit.position = Lerp(start->point, to, hit.fraction);
    return hit;
}

}  // namespace bw
