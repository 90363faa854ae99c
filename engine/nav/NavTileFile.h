#pragma once
// Navigation tiles baked ahead and shipped with the assets (tools/nav): each file holds the tile that
// BuildNavTile makes for one walk area, named after a key of everything that build reads, so a walk
// area that changed finds no file of its key and is built as before.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavTileBuilder.h"

namespace bw {

/// Every vertex, index and blocker bit for bit, the settings and the file format: any change in what
/// a build would read gives another key.
std::uint64_t NavTileKey(const NavGeometry& geometry, const NavBuildSettings& settings);
/// Where the tile of `key` is kept, under the assets folder: "nav/<the key in 16 hex digits>.navtile".
std::string NavTilePath(std::uint64_t key);

/// The tile kept in `file` for `key`; no bytes and `error` set when the file cannot be read, is not a
/// tile of that key, or is damaged (its bytes no longer match their checksum).
NavTileData ReadNavTile(const std::filesystem::path& file, std::uint64_t key, std::string& error);
/// Writes `tile` as the tile of `key` into `folder`, under NavTilePath's file name; false and `error`
/// set when it cannot.
bool WriteNavTile(const std::filesystem::path& folder, std::uint64_t key, const NavTileData& tile,
                  std::string& error);

}  // namespace bw
