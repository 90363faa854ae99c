#pragma once
// An ordered list of way-points for computer drivers and steering assists, with an optional
// target speed for each stretch. A path whose list is empty when it is created takes its
// object's children, in order.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {

class AiWaypointPath final : public Behaviour {
public:
    std::vector<Handle<Transform>> waypoints;  // in driving order
    /// Speed on the stretch from way-point i to i + 1 (the last one: back to the first); a missing
    /// entry or 0 leaves the driver's own cruising speed.
    std::vector<float> targetSpeedsKmh;

    static void Describe(FieldTable<AiWaypointPath>& t) {
        t.Field("waypoints", &AiWaypointPath::waypoints);
        t.Field("targetSpeedsKmh", &AiWaypointPath::targetSpeedsKmh);
    }

    /// The world positions of the way-points still alive, in order.
    void CollectPositions(std::vector<Vec3>& out) const;
    /// The target speed of stretch `index`, or 0 when it has none.
    float TargetSpeedKmh(int index) const;

protected:
    void OnCreated() override;

private:
    mutable std::vector<Vec3> positions_;                 // the live way-points' world positions
    mutable std::vector<std::uint64_t> placementStamps_;  // their chain stamps when last read
};

}  // namespace bw
