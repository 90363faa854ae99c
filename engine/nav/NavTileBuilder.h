#pragma once
// The Recast half of building a navigation mesh: voxelises walkable geometry, cuts out blockers,
// keeps the agent's radius clear and traces the walkable area into polygons, packed as the data of
// one Detour tile. Used by NavMesh, and by NavTileFile to keep tiles in files.
#include <memory>
#include <string>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"

namespace bw {

struct NavTileData {
    struct Free {
        void operator()(unsigned char* bytes) const;
    };
    /// `size` bytes from Detour's allocator, for a tile read back from a file; no bytes when out of memory.
    static NavTileData Allocate(int size);

    std::unique_ptr<unsigned char, Free> bytes;  // allocated by Detour, which takes it over on use
    int size = 0;
    int polygonCount = 0;
    NavBuildSettings settings;  // as used: unusable values replaced, the cell size coarsened if it had to be
};

/// The tile for `geometry`, or no bytes and `error` saying why (nothing walkable, bad input).
NavTileData BuildNavTile(const NavGeometry& geometry, const NavBuildSettings& settings, std::string& error);

}  // namespace bw
