#pragma once
// The physics world's record of which colliders touch: filled by the scan after each step, it turns
// what began, went on and ended into buffered reports for delivery.
#include <cstdint>
#include <vector>

#include "engine/physics/bullet/ContactEvent.h"
#include "engine/physics/bullet/PairTracker.h"

namespace bw {

struct SolidContact {
    Vec3 pointWorld{};
    Vec3 normalTowardA{};  // unit, from the second collider toward the first
    float relativeSpeedMetresPerSecond = 0;
    float distanceMetres = 0;  // negative: overlapping
};

// Whether anyone on each side of a pair does something with its Staying reports, as last worked
// out; good while no behaviour was attached anywhere and both colliders keep their bodies.
struct StayingMemo {
    std::uint64_t behavioursAttached = 0;
    const RigidBody* bodyA = nullptr;
    const RigidBody* bodyB = nullptr;
    bool settled = false;  // worked out from listeners that have all had a Staying report
    bool aHears = true;
    bool bHears = true;
};

class ContactBook {
public:
    /// A trigger overlaps `other` in this step.
    void TouchTrigger(Collider& trigger, Collider& other);
    /// Two solid colliders touch in this step; the deepest point of the step is kept.
    void TouchSolid(Collider& a, Collider& b, const SolidContact& contact);
    /// Closes the step's scan: reports what ended (first), began and went on. A solid pair whose
    /// sides are all at rest (static or asleep) is not scanned; it stays, silent, until one wakes.
    /// A Staying report leaves out a side where nobody does anything with it, and is not made
    /// when that holds for both (as of the step's end: a listener attached while the step's reports
    /// are delivered hears the pair's Staying from the next step on).
    void EndStep();
    /// A collider leaves the world: each of its pairs is reported as ended.
    void Forget(const Collider& collider);
    /// The reports buffered so far, in order, good until the next call; later ones go to the next delivery.
    const std::vector<ContactEvent>& TakeEvents();

private:
    struct TriggerDetail {
        StayingMemo staying;
    };
    struct SolidDetail {
        SolidContact contact;
        StayingMemo staying;
    };
    template <class Pair>
    void Report(ContactPhase phase, bool isTrigger, Pair& pair, const SolidContact& contact);
    static void WhoHearsStaying(StayingMemo& memo, Collider& a, Collider& b, bool isTrigger);

    PairTracker<TriggerDetail> triggers_;
    PairTracker<SolidDetail> solids_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> taken_;  // the reports being delivered
};

}  // namespace bw
