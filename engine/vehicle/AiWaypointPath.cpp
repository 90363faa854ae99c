/*
 * Supplies a path's world positions and the target speed of each stretch. Creation fills an empty
 * way-point list and zeroes unusable speeds, so later reads need no checks of their own on the
 * values. CollectPositions then answers from a cache held in mutable members, which lets a const
 * call rebuild it.
 */
#include "engine/vehicle/AiWaypointPath.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {

void AiWaypointPath::OnCreated() {
    if (waypoints.empty())
        for (const auto& child : object().Children()) waypoints.emplace_back(&child->transform());
    if (waypoints.size() < 2)
        Log::Warning("AiWaypointPath on '" + object().name +
                     "': a path needs at least 2 way-points, it has " + std::to_string(waypoints.size()));
    for (size_t i = 0; i < targetSpeedsKmh.size(); ++i) {
        if (std::isfinite(targetSpeedsKmh[i]) && targetSpeedsKmh[i] >= 0) continue;
        Log::Warning("AiWaypointPath on '" + object().name + "': targetSpeedsKmh item " + std::to_string(i) +
                     " must be 0 or more; the stretch keeps the driver's speed");
        targetSpeedsKmh[i] = 0;
    }
}

void AiWaypointPath::CollectPositions(std::vector<Vec3>& out) const {
    // Every driver asks at every step; the world positions are worked out again only when a
    // way-point (or anything above it) moved, or went.
    bool fresh = placementStamps_.size() == waypoints.size();
    // The sizes are compared first, so the stamp index stays in range and a way-point added to or
    // taken from the list forces a rebuild.
    for (size_t i = 0; fresh && i < waypoints.size(); ++i) {
        const Transform* t = waypoints[i].Get();
        fresh = t && t->ChainStamp() == placementStamps_[i];
    }
    if (!fresh) {
        positions_.clear();
        placementStamps_.clear();
        for (const auto& waypoint : waypoints)
            if (const Transform* t = waypoint.Get()) {
                positions_.push_back(t->Position());
                placementStamps_.push_back(t->ChainStamp());
            }
    }
    // The caller gets its own copy, which a later rebuild leaves untouched.
    out = positions_;
}

float AiWaypointPath::TargetSpeedKmh(int index) const {
    // The speed list may be shorter than the path: with 2 speeds, stretch 2 and beyond give 0.
    if (index < 0 || size_t(index) >= targetSpeedsKmh.size()) return 0;
    return targetSpeedsKmh[size_t(index)];
}

}  // namespace bw
