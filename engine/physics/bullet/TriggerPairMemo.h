#pragma once
// Where the two sides of each trigger pair stood when the pair was last tested. A pair whose sides
// have not moved since (a parked car asleep in its bay, a standing car inside a level's volume)
// keeps the points of that test instead of running the narrow phase again: the answer would be
// the same. Most trigger pairs of a level are such pairs.
#include <LinearMath/btTransform.h>

#include <unordered_map>
#include <utility>

class btBroadphasePair;
class btCollisionObject;

namespace bw {

class TriggerPairMemo {
public:
    /// Starts a scan: pairs the scan does not ask about are forgotten.
    void BeginScan();
    /// Whether `trigger`'s pair was tested in the last scan (or kept from an earlier one) with both
    /// sides where they are now. Notes where they are for the next scan either way.
    bool Unmoved(const btCollisionObject& trigger, const btBroadphasePair& pair);

private:
    using Key = std::pair<const btCollisionObject*, const btCollisionObject*>;  // the trigger first
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Poses {
        btTransform trigger, other;
    };
    std::unordered_map<Key, Poses, KeyHash> last_, current_;
};

}  // namespace bw
