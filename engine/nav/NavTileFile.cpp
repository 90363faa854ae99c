/*
 * Stores navigation tiles as files and reads them back, each named after a hash of the build's
 * input. A file is a fixed header followed by the tile's raw bytes. NavTileKey makes the key,
 * NavTilePath turns it into a name, and both reading and writing go through that pair, so a tile
 * is found only for the same input. The header repeats the key and adds a checksum, which
 * ReadNavTile compares before it hands out bytes.
 */
#include "engine/nav/NavTileFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/AssetStore.h"

namespace bw {
namespace {

// Raised whenever the file layout or the way tiles are built changes, so old files stop matching.
constexpr std::uint32_t kFormat = 1;
// Exactly eight characters with no closing zero, so it is compared by size and not as a string.
constexpr char kMagic[8] = {'B', 'W', 'N', 'A', 'V', 'T', 'I', 'L'};

// Ahead of the tile's bytes, in the machine's own byte order (as Detour's tile data is).
struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t polygonCount;
    std::uint64_t key;
    std::uint64_t checksum;  // of the tile's bytes
    std::uint32_t tileBytes;
    std::uint32_t unused = 0;
    NavBuildSettings settings;  // as the build used them
};

// 64-bit FNV-1a: stable across runs and builds, unlike std::hash.
class Fnv {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // The product wraps at 64 bits by design. Each byte is mixed in before the multiplication,
        // so the order of the bytes counts.
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ull;
    }
    template <class T>
    void Add(const T& plain) {
        // Hashes the object's raw bytes, so use it only for types without padding, whose bytes
        // would be arbitrary. AddSettings passes the floats one by one for that reason.
        Add(&plain, sizeof plain);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void AddSettings(Fnv& hash, const NavBuildSettings& s) {
    for (float f :
         {s.agentRadius, s.agentHeight, s.maxClimbMetres, s.maxSlopeDegrees, s.cellSize, s.cellHeight})
        hash.Add(f);
}

std::uint64_t Checksum(const unsigned char* bytes, std::size_t size) {
    Fnv hash;
    hash.Add(bytes, size);
    return hash.Value();
}

}  // namespace

// Uses the settings as asked, before the builder corrects them, because a lookup has only those.
// Each list's length goes in ahead of its items, so data moved from one list to the next does not
// run together into the same bytes. Lengths are hashed as size_t, so its width is part of the key.
std::uint64_t NavTileKey(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Fnv hash;
    hash.Add(kFormat);
    AddSettings(hash, settings);
    hash.Add(geometry.vertices.size());
    hash.Add(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vec3));
    hash.Add(geometry.indices.size());
    hash.Add(geometry.indices.data(), geometry.indices.size() * sizeof(int));
    hash.Add(geometry.blockers.size());
    for (const NavBlocker& b : geometry.blockers) {
        hash.Add(b.footprint.size());
        hash.Add(b.footprint.data(), b.footprint.size() * sizeof(Vec2));
        hash.Add(b.bottomY);
        hash.Add(b.topY);
    }
    return hash.Value();
}

std::string NavTilePath(std::uint64_t key) {
    // The longest name takes 28 characters and the closing zero. Key 0xab gives
    // "nav/00000000000000ab.navtile".
    char name[40];
    std::snprintf(name, sizeof name, "nav/%016llx.navtile", static_cast<unsigned long long>(key));
    return name;
}

// `error` must come in empty: success does not clear it, and the test after the header checks
// would take old text for a failure.
NavTileData ReadNavTile(const std::filesystem::path& file, std::uint64_t key, std::string& error) {
    NavTileData tile;
    std::vector<unsigned char> bytes;
    if (!AssetStore::ReadBytes(file, bytes, error)) return tile;
    Header header;
    if (bytes.size() < sizeof header) {
        error = "too short for a navigation tile";
        return tile;
    }
    // Copied out, since the byte buffer holds no Header object to point at.
    std::memcpy(&header, bytes.data(), sizeof header);
    const unsigned char* data = bytes.data() + sizeof header;
    const std::size_t dataBytes = bytes.size() - sizeof header;
    // The layout is checked first, because the other fields mean nothing in a foreign file. The
    // checksum comes last, as it has to read all the bytes.
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kFormat)
        error = "not a navigation tile of this version";
    else if (header.key != key)
        error = "the tile of another walk area";
    else if (header.tileBytes != dataBytes || dataBytes == 0 || header.checksum != Checksum(data, dataBytes))
        error = "damaged: its bytes do not match their checksum";
    if (!error.empty()) return tile;
    tile = NavTileData::Allocate(int(dataBytes));
    if (!tile.bytes) {
        error = "no memory for the tile";
        return tile;
    }
    std::memcpy(tile.bytes.get(), data, dataBytes);
    tile.polygonCount = int(header.polygonCount);
    tile.settings = header.settings;
    return tile;
}

bool WriteNavTile(const std::filesystem::path& folder, std::uint64_t key, const NavTileData& tile,
                  std::string& error) {
    if (!tile.bytes || tile.size <= 0) {
        error = "no tile to write";
        return false;
    }
    Header header;
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.format = kFormat;
    header.polygonCount = std::uint32_t(tile.polygonCount);
    header.key = key;
    header.checksum = Checksum(tile.bytes.get(), std::size_t(tile.size));
    header.tileBytes = std::uint32_t(tile.size);
    header.settings = tile.settings;
    // NavTilePath puts "nav/" in front; only the file name is kept, so `folder` itself takes the
    // place of the nav folder.
    const std::filesystem::path file = folder / std::filesystem::path(NavTilePath(key)).filename();
    std::error_code madeFolder;
    // A failure here is not reported by itself: the file then cannot be opened, and the test after
    // close catches it.
    std::filesystem::create_directories(folder, madeFolder);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(tile.bytes.get()), tile.size);
    // Closed before the test, so an error while the last buffered bytes are written is seen too.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace bw
