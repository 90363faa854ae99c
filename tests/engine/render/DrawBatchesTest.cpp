/*
 * Pins down how draw items are sorted and cut into batches. PlanDrawBatches reorders the caller's
 * vector in place and returns ranges, each a first index and a count, into that new order, so
 * batches are only meaningful together with the sorted items. Opaque items are grouped by mesh,
 * material and fog to save draws, while transparent ones keep a strict order by distance. Meshes
 * and materials are told apart by address, so empty ones are enough here, and each item's source
 * number tells where it stood before the sort.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/DrawBatches.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bw::test {
namespace {

// Three rounds of two meshes and two materials give 12 items, which must become four batches of
// three.
TEST(DrawBatches, GroupsOpaqueItemsByMaterialAndMeshIntoOneBatchEach) {
    Mesh box, ball;
    Material red, blue;
    std::vector<DrawItem> items;
    int source = 0;
    for (int round = 0; round < 3; ++round)  // interleaved, as a scene lists them
        for (const Mesh* mesh : {&box, &ball})
            for (const Material* material : {&red, &blue})
                items.push_back({mesh, material, false, 0, source++});

    const std::vector<DrawBatch> batches = PlanDrawBatches(items);
    ASSERT_EQ(batches.size(), 4u);
    std::set<std::pair<const Mesh*, const Material*>> seen;
    std::set<int> firsts;
    for (const DrawBatch& b : batches) {
        EXPECT_EQ(b.count, 3);
        // Starts that are multiples of three and all different can only be 0, 3, 6 and 9, so the
        // four batches cover the 12 items without overlap.
        EXPECT_EQ(b.first % 3, 0) << "batches are whole runs of the sorted items";
        firsts.insert(b.first);
        for (int i = b.first; i < b.first + b.count; ++i) {
            EXPECT_EQ(items[i].mesh, items[b.first].mesh);
            EXPECT_EQ(items[i].material, items[b.first].material);
        }
        seen.insert({items[b.first].mesh, items[b.first].material});
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(firsts.size(), 4u) << "every item drawn once";
}

// A group is placed by its nearest item: 3 against 30 puts nearGroup first. Within the groups the
// sources then run 3, 1 and 2, 0. Drawing near things first lets the depth test skip pixels hidden
// behind them.
TEST(DrawBatches, OpaqueGroupsGoNearestFirstAndNearToFarWithin) {
    Mesh mesh;
    Material nearGroup, farGroup;
    std::vector<DrawItem> items{{&mesh, &farGroup, false, 40, 0},
                                {&mesh, &nearGroup, false, 9, 1},
                                {&mesh, &farGroup, false, 30, 2},
                                {&mesh, &nearGroup, false, 3, 3}};
    const std::vector<DrawBatch> batches = PlanDrawBatches(items);
    ASSERT_EQ(batches.size(), 2u);
    const DrawItem& first = items[batches[0].first];
    EXPECT_EQ(first.material, &nearGroup);
    EXPECT_EQ(first.source, 3);
    EXPECT_EQ(items[batches[1].first].source, 2);
}

// All four items share mesh and material, so only the last field can split them: 10 and 20 form
// one batch, 200 and 300 the other.
TEST(DrawBatches, ItemsTheFogReachesAreDrawnApartFromTheRestOfTheirGroup) {
    Mesh mesh;
    Material stone;
    std::vector<DrawItem> items{{&mesh, &stone, false, 300, 0, true},
                                {&mesh, &stone, false, 10, 1, false},
                                {&mesh, &stone, false, 200, 2, true},
                                {&mesh, &stone, false, 20, 3, false}};
    const std::vector<DrawBatch> batches = PlanDrawBatches(items);
    ASSERT_EQ(batches.size(), 2u);
    for (const DrawBatch& b : batches) {
        EXPECT_EQ(b.count, 2);
        EXPECT_EQ(items[b.first].fogged, items[b.first + 1].fogged);
    }
    EXPECT_FALSE(items[batches[0].first].fogged) << "the nearer group first";
}

// Blending needs what lies behind to be drawn first, so the glass goes 50, 20, 5 after the opaque
// stone, although the glass at 5 was listed first.
TEST(DrawBatches, TransparentItemsComeLastFromFarToNear) {
    Mesh mesh;
    Material glass, stone;
    std::vector<DrawItem> items{{&mesh, &glass, true, 5, 0},
                                {&mesh, &stone, false, 1, 1},
                                {&mesh, &glass, true, 50, 2},
                                {&mesh, &glass, true, 20, 3}};
    const std::vector<DrawBatch> batches = PlanDrawBatches(items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].source, 1);
    EXPECT_EQ(items[1].source, 2);
    EXPECT_EQ(items[2].source, 3);
    EXPECT_EQ(items[3].source, 0);
    // One batch is the stone and the other all three panes. Transparent items may share a draw
    // only when they are already next to each other, since regrouping them would break the order.
    ASSERT_EQ(batches.size(), 2u) << "neighbours of one mesh and material still share a draw";
    EXPECT_EQ(batches[1].count, 3);
}

}  // namespace
}  // namespace bw::test
