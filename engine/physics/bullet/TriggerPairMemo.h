#pragma once
// Each trigger pair's last answer: which colliders of the other side touched the trigger, and where
// both sides stood. A pair whose sides have not moved since (a parked car asleep in its bay, a
// standing car inside a level's volume) keeps that answer instead of running the narrow phase
// again: it would be the same. Most trigger pairs of a level are such pairs.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class btBroadphasePair;
class btCollisionObject;

namespace bw {

class Collider;

class TriggerPairMemo {
public:
    /// Starts a scan: pairs the scan does not ask about are forgotten.
    void BeginScan();
    /// The colliders that touched `trigger` in its pair's last test, when both sides stand where
    /// they stood then; null when the pair must be tested again (it moved, or it is new).
    const std::vector<Collider*>* Unmoved(const btCollisionObject& trigger, const btBroadphasePair& pair);
    /// Notes the answer of the test just made of the pair last asked about.
    void Answer(std::vector<Collider*> touched);

private:
    using Key = std::pair<const btCollisionObject*, const btCollisionObject*>;  // the trigger first
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Test {
        btTransform trigger, other;
        std::vector<Collider*> touched;  // in the order their contacts came
        std::uint64_t scan = 0;          // the last scan that asked about the pair
    };
    // Kept from scan to scan, so a pair that stays costs no allocation.
    std::unordered_map<Key, Test, KeyHash> tests_;
    std::uint64_t scan_ = 0;
    Test* asked_ = nullptr;
};

}  // namespace bw
