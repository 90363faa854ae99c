// Baked navigation tiles: read instead of built when their key matches, built as before when not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/NavTileFile.h"
#include "tests/engine/nav/NavFixtures.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

// Bakes one tile per test and checks when NavSystem reads it in place of building. The constructor
// builds the floor with the block while bakeFolder is set, keeps the resulting path in built for
// comparison, and clears the folder again. Tests then build once more, either with the tile
// intact, with changed geometry or with a spoilt tile, and tell from the log which way was taken.
// The paths must match in each case that uses the same ground.
class NavTileFileTest : public ::testing::Test {
protected:
    NavTileFileTest() {
        nav.bakeFolder = folder.Root() / "nav";
        nav.Build(FloorWithBlock());
        built = nav.Mesh().FindPath(kWestOfBlock, kEastOfBlock);
        nav.bakeFolder.clear();
    }
    std::filesystem::path TileFile() const {
        return folder.Root() / NavTilePath(NavTileKey(FloorWithBlock(), nav.settings));
    }

    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
    NavSystem& nav = NavSystem::Of(engine);
    NavPath built;
};

// The capture starts after the constructor's own build, whose log line would otherwise make the
// check for no building fail. That check also has to come before the changed geometry is built, as
// both use the same capture.
TEST_F(NavTileFileTest, BakedTileIsReadInPlaceOfTheBuildAndWalksTheSamePath) {
    ASSERT_TRUE(std::filesystem::exists(TileFile()));
    LogCapture log;
    nav.Build(FloorWithBlock());
    EXPECT_TRUE(log.Contains("navigation mesh read: " + std::to_string(nav.Mesh().PolygonCount()) +
                             " polygons from 'nav/"));
    EXPECT_FALSE(log.Contains("navigation mesh built"));
    const NavPath read = nav.Mesh().FindPath(kWestOfBlock, kEastOfBlock);
    ASSERT_TRUE(read.IsComplete());
    ASSERT_EQ(read.corners.size(), built.corners.size());
    // Compares without tolerance, since a tile read back should give the very corners of the mesh
    // it was baked from.
    for (size_t i = 0; i < read.corners.size(); ++i) EXPECT_EQ(read.corners[i], built.corners[i]) << i;

    NavGeometry moved = FloorWithBlock();
    // The key comes from the geometry, so moving one vertex by a centimetre is enough for the old
    // tile no longer to match.
    moved.vertices[0].x += 0.01f;  // a walk area that changed since it was baked
    nav.Build(moved);
    EXPECT_TRUE(log.Contains("navigation mesh built")) << "no tile of its key: built as before";
}

// Here spoil gets the path of the baked tile and changes that file in place, and why is the reason
// expected in the log.
struct SpoiltTile {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
    const char* why;
};

class SpoiltNavTile : public NavTileFileTest, public ::testing::WithParamInterface<SpoiltTile> {};

// Deriving from NavTileFileTest means an intact tile is baked before each case, so the refusal is
// due to the spoiling alone.
TEST_P(SpoiltNavTile, IsLoggedAndTheMeshBuiltInstead) {
    GetParam().spoil(TileFile());
    LogCapture log;
    nav.Build(FloorWithBlock());
    EXPECT_TRUE(log.Contains("' not used: " + std::string(GetParam().why) + "; the mesh is built instead"));
    EXPECT_TRUE(log.Contains("navigation mesh built"));
    EXPECT_EQ(nav.Mesh().FindPath(kWestOfBlock, kEastOfBlock).corners, built.corners);
}

void FlipLastByte(const std::filesystem::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(-1, std::ios::end);
    const char last = char(f.get());
    // Reading moved the position on, so it is set back to overwrite the same byte; a seek is also
    // required when a file stream changes from reading to writing.
    f.seekp(-1, std::ios::end);
    // XOR with a value other than zero is sure to change the byte, whatever it was.
    f.put(char(last ^ 0x5a));
}
void Truncate(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, 10);
}
// Bakes a tile for the island and puts it under the file name of the floor's tile. The file itself
// is undamaged, so it takes the key and not the checksum to find it out.
void OtherWalkArea(const std::filesystem::path& file) {
    NavGeometry other;
    other.AddBox(kIsland);
    std::string error;
    NavTileData tile;
    NavMesh::Build(other, {}, &tile);
    ASSERT_TRUE(WriteNavTile(file.parent_path() / "other", NavTileKey(other, {}), tile, error)) << error;
    // Just the file name is taken from NavTilePath, because its folder part does not apply to a
    // tile written into the other folder.
    std::filesystem::copy_file(
        file.parent_path() / "other" / std::filesystem::path(NavTilePath(NavTileKey(other, {}))).filename(),
        file, std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltNavTile,
    ::testing::Values(SpoiltTile{"Damaged", FlipLastByte, "damaged: its bytes do not match their checksum"},
                      SpoiltTile{"Truncated", Truncate, "too short for a navigation tile"},
                      SpoiltTile{"OfAnotherWalkArea", OtherWalkArea, "the tile of another walk area"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
