/*
 * Turns triangles and blockers into the bytes of one Detour tile. BuildNavTile first checks the
 * input, replaces unusable settings and works out the grid, then runs Recast's stages: solid
 * voxels, filters, open space, blocker cut, erosion, regions, contours, polygons and detail
 * heights. The stages build on each other's results, so their order matters. A failure on the way
 * sets the error and returns a tile without bytes. The settings travel back in the tile, since the
 * cell size may have changed.
 */
#include "engine/nav/NavTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace bw {
namespace {

constexpr int kMaxCellsPerSide = 4096;  // polygon vertices are 16-bit cell coordinates; this keeps far inside
// Equal to Detour's DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses polygons with more.
constexpr int kMaxVerticesPerPolygon = 6;
constexpr int kMinRegionCells = 8 * 8;      // smaller islands of walkable area are dropped
constexpr int kMergeRegionCells = 20 * 20;  // regions smaller than this merge into a neighbour
// Converted to cells in ConfigFor: 48 cells at a cell size of 0.25 m.
constexpr float kMaxEdgeMetres = 12.0f;
constexpr float kMaxSimplificationCells = 1.3f;
constexpr unsigned short kWalkableFlag = 1;

// Recast's own complaints reach our log; its timers stay off.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* text, const int length) override {
        if (category == RC_LOG_PROGRESS) return;
        std::string line = "navigation build: " + std::string(text, size_t(length));
        category == RC_LOG_ERROR ? Log::Error(line) : Log::Warning(line);
    }
};

// The release function is part of the type, so each Recast object is freed by its own function on
// every early return of BuildNavTile.
template <class T, void (*Release)(T*)>
struct Releaser {
    void operator()(T* p) const { Release(p); }
};
template <class T, void (*Release)(T*)>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Later code takes the address of vertices[0] without asking whether there is one. That holds
// because of these checks: there is at least one index, and each index lies inside the vertex
// list, so the list cannot be empty.
std::string CheckGeometry(const NavGeometry& g) {
    if (g.indices.empty()) return "no walkable triangles";
    if (g.indices.size() % 3 != 0)
        return std::to_string(g.indices.size()) + " indices are not whole triangles";
    for (int index : g.indices)
        if (index < 0 || size_t(index) >= g.vertices.size())
            return "index " + std::to_string(index) + " is outside the " + std::to_string(g.vertices.size()) +
                   " vertices";
    for (Vec3 v : g.vertices)
        if (!Finite(v)) return "a vertex is not a finite number";
    return {};
}

// Settings that cannot work fall back to the defaults, one log line each.
NavBuildSettings Checked(const NavBuildSettings& asked) {
    NavBuildSettings s = asked;
    const NavBuildSettings defaults;
    auto keep = [](float& value, float fallback, bool usable, const char* name) {
        // The range tests alone would let infinity through, as it is greater than zero.
        if (usable && std::isfinite(value)) return;
        Log::Warning(std::string("navigation build: ") + name + " " + std::to_string(value) +
                     " cannot be used, using " + std::to_string(fallback));
        value = fallback;
    };
    keep(s.agentRadius, defaults.agentRadius, s.agentRadius >= 0, "agentRadius");
    keep(s.agentHeight, defaults.agentHeight, s.agentHeight > 0, "agentHeight");
    keep(s.maxClimbMetres, defaults.maxClimbMetres, s.maxClimbMetres >= 0, "maxClimbMetres");
    keep(s.maxSlopeDegrees, defaults.maxSlopeDegrees, s.maxSlopeDegrees > 0 && s.maxSlopeDegrees < 90,
         "maxSlopeDegrees");
    keep(s.cellSize, defaults.cellSize, s.cellSize > 0, "cellSize");
    keep(s.cellHeight, defaults.cellHeight, s.cellHeight > 0, "cellHeight");
    return s;
}

// Changes `s` as well as returning the config: a coarsened cell size must reach the tile's
// settings, which the caller passes in here.
rcConfig ConfigFor(const NavGeometry& g, NavBuildSettings& s, std::string& error) {
    rcConfig c{};
    rcCalcBounds(&g.vertices[0].x, int(g.vertices.size()), c.bmin, c.bmax);
    const float extentX = c.bmax[0] - c.bmin[0], extentZ = c.bmax[2] - c.bmin[2];
    // Both sides must be wider than one cell. A single upright wall along x has no extent in z and
    // ends here.
    if (!(extentX > s.cellSize && extentZ > s.cellSize)) {
        error = "the walkable geometry has no area seen from above (" + std::to_string(extentX) + " x " +
                std::to_string(extentZ) + " m)";
        return c;
    }
    const float widest = std::max(extentX, extentZ);
    // For example, 2000 m at 0.25 m would need 8000 cells, so the cell size becomes 2000 / 4096,
    // about 0.49 m. This must come before the lines below, which divide by the cell size.
    if (widest / s.cellSize > kMaxCellsPerSide) {
        const float coarser = widest / kMaxCellsPerSide;
        Log::Warning("navigation build: " + std::to_string(int(widest)) + " m across is too many cells of " +
                     std::to_string(s.cellSize) + " m, using " + std::to_string(coarser) + " m");
        s.cellSize = coarser;
    }
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlopeDegrees;
    // Rounded against the agent each time, so the grid never promises more room than there is.
    // With cells of 0.25 m both ways, a height of 1.8 m becomes 8 cells, a climb of 0.4 m becomes
    // 1, and a radius of 0.4 m becomes 2.
    c.walkableHeight = int(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = int(std::floor(s.maxClimbMetres / c.ch));
    c.walkableRadius = int(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = int(kMaxEdgeMetres / c.cs);
    c.maxSimplificationError = kMaxSimplificationCells;
    c.minRegionArea = kMinRegionCells;
    c.mergeRegionArea = kMergeRegionCells;
    c.maxVertsPerPoly = kMaxVerticesPerPolygon;
    c.detailSampleDist = c.cs * 6;
    c.detailSampleMaxError = c.ch;
    // Headroom above the highest surface, so what stands on it is voxelised too.
    c.bmax[1] += s.agentHeight;
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// Blockers take their whole height plus a climb below, so nothing walkable remains at their foot.
void CutBlockers(rcContext& log, const NavGeometry& g, const NavBuildSettings& s,
                 rcCompactHeightfield& field) {
    std::vector<float> outline;
    for (const NavBlocker& b : g.blockers) {
        if (b.footprint.size() < 3) continue;  // no area to cut
        outline.clear();
        // A footprint is seen from above, so its second coordinate is the world's z. Recast wants
        // x, y, z triples, though it takes the height range from the two arguments further down.
        for (Vec2 p : b.footprint) outline.insert(outline.end(), {p.x, b.bottomY, p.y});
        rcMarkConvexPolyArea(&log, outline.data(), int(b.footprint.size()), b.bottomY - s.maxClimbMetres,
                             b.topY, RC_NULL_AREA, field);
    }
}

}  // namespace

// The bytes come from Detour's allocator in both Allocate and BuildNavTile, so they must go back
// through dtFree, not delete.
void NavTileData::Free::operator()(unsigned char* bytes) const {
    dtFree(bytes);
}

NavTileData NavTileData::Allocate(int size) {
    NavTileData tile;
    tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    // After a failed allocation the size stays 0, in step with the missing bytes.
    if (tile.bytes) tile.size = size;
    return tile;
}

NavTileData BuildNavTile(const NavGeometry& geometry, const NavBuildSettings& asked, std::string& error) {
    NavTileData tile;
    // Rejected geometry returns the settings as asked; past the check they are replaced by the
    // usable ones.
    tile.settings = asked;
    error = CheckGeometry(geometry);
    if (!error.empty()) return tile;
    tile.settings = Checked(asked);
    NavBuildSettings& s = tile.settings;
    rcConfig c = ConfigFor(geometry, s, error);
    if (!error.empty()) return tile;

    RecastLog log;
    // Recast reads the vertices as one run of floats, so Vec3 must stay exactly three floats
    // without padding.
    const float* verts = &geometry.vertices[0].x;
    const int vertCount = int(geometry.vertices.size());
    const int* tris = geometry.indices.data();
    const int triCount = geometry.TriangleCount();

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    // All triangles start as not walkable, and only those within the slope limit are marked below.
    // The steep ones are still voxelised, so they remain solid obstacles.
    std::vector<unsigned char> areas(size_t(triCount), RC_NULL_AREA);
    if (!solid || !rcCreateHeightfield(&log, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        error = "no memory for the voxel grid";
        return tile;
    }
    rcMarkWalkableTriangles(&log, c.walkableSlopeAngle, verts, vertCount, tris, triCount, areas.data());
    if (!rcRasterizeTriangles(&log, verts, vertCount, tris, areas.data(), triCount, *solid,
                              c.walkableClimb)) {
        error = "the triangles could not be voxelised";
        return tile;
    }
    // The first filter makes low steps and kerbs walkable again; the next two take away ledges and
    // places without headroom. Run after them, it could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&log, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&log, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&log, c.walkableHeight, *solid);

    // From here on the work is on the open space above the solid voxels, which is the form that
    // the blocker cut, the erosion and the regions need.
    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> field(rcAllocCompactHeightfield());
    if (!field || !rcBuildCompactHeightfield(&log, c.walkableHeight, c.walkableClimb, *solid, *field)) {
        error = "the walkable voxels could not be compacted";
        return tile;
    }
    CutBlockers(log, geometry, s, *field);
    // Eroded after the cut, so the agent's radius stays clear of blockers as well as of edges.
    if (!rcErodeWalkableArea(&log, c.walkableRadius, *field) || !rcBuildDistanceField(&log, *field) ||
        !rcBuildRegions(&log, *field, 0, c.minRegionArea, c.mergeRegionArea)) {
        error = "the walkable area could not be split into regions";
        return tile;
    }

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !polys || !detail ||
        !rcBuildContours(&log, *field, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&log, *contours, c.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&log, *polys, *field, c.detailSampleDist, c.detailSampleMaxError, *detail)) {
        error = "the walkable area could not be traced into polygons";
        return tile;
    }
    rcPolyMesh& mesh = *polys;
    if (mesh.npolys == 0) {
        error = "nothing is walkable: every surface is too steep, too low or narrower than the agent";
        return tile;
    }
    // Recast leaves the flags at zero, and Detour's standard query filter passes no polygon
    // without a flag, so an unflagged mesh could not be searched.
    for (int i = 0; i < mesh.npolys; ++i)
        if (mesh.areas[i] == RC_WALKABLE_AREA) mesh.flags[i] = kWalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The agent's sizes go in as metres, not as the rounded cell counts in `c`. The vertices above
    // are in cells, and cs and ch let Detour convert them.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimbMetres;
    std::memcpy(params.bmin, mesh.bmin, sizeof params.bmin);
    std::memcpy(params.bmax, mesh.bmax, sizeof params.bmax);
    params.cs = c.cs;
    params.ch = c.ch;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    // Detour numbers vertices with 16 bits and refuses a tile with 65535 or more, so the message
    // gives the count.
    if (!dtCreateNavMeshData(&params, &bytes, &tile.size)) {
        error = "the polygons could not be packed (" + std::to_string(mesh.nverts) + " vertices)";
        return tile;
    }
    // Ownership passes to the tile only now; the raw pointer must not be freed separately.
    tile.bytes.reset(bytes);
    tile.polygonCount = mesh.npolys;
    return tile;
}

}  // namespace bw
