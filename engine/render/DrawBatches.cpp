/*
 * Sorts the items in place so that those able to share a draw become neighbours. It then cuts the
 * list into runs and reorders the runs alone. Batches refer to items by index, so the caller must
 * keep the sorted list unchanged while using them.
 */
#include "engine/render/DrawBatches.h"

#include <algorithm>
#include <functional>

namespace bw {

std::vector<DrawBatch> PlanDrawBatches(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.transparent != b.transparent) return b.transparent;
        // Blending needs strict far to near, so transparent items share a draw only when they
        // happen to be neighbours by distance.
        if (a.transparent) return a.viewDistance > b.viewDistance;
        // std::less orders unrelated pointers reliably, which plain < does not promise.
        if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
        if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
        if (a.fogged != b.fogged) return b.fogged;
        return a.viewDistance < b.viewDistance;
    });
    std::vector<DrawBatch> batches;
    for (int i = 0; i < int(items.size()); ++i) {
        const DrawItem& item = items[std::size_t(i)];
        if (!batches.empty()) {
            const DrawItem& previous = items[std::size_t(i - 1)];
            if (previous.mesh == item.mesh && previous.material == item.material &&
                previous.transparent == item.transparent && previous.fogged == item.fogged) {
                ++batches.back().count;
                continue;
            }
        }
        batches.push_back({i, 1});
    }
    // Opaque batches nearest first; the transparent ones are already in order after them.
    std::stable_sort(batches.begin(), batches.end(), [&](const DrawBatch& a, const DrawBatch& b) {
        // An opaque run's first item is its nearest and speaks for the run. Two transparent runs
        // compare as equal, so the stable sort leaves runs at 40, 25 and 10 metres in that order.
        const DrawItem &x = items[std::size_t(a.first)], &y = items[std::size_t(b.first)];
        if (x.transparent || y.transparent) return !x.transparent && y.transparent;
        return x.viewDistance < y.viewDistance;
    });
    return batches;
}

}  // namespace bw
