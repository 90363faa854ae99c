#pragma once
// The physics world's record of which colliders touch: filled by the scan after each step, it turns
// what began, went on and ended into buffered reports for delivery.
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

class ContactBook {
public:
    /// A trigger overlaps `other` in this step.
    void TouchTrigger(Collider& trigger, Collider& other);
    /// Two solid colliders touch in this step; the deepest point of the step is kept.
    void TouchSolid(Collider& a, Collider& b, const SolidContact& contact);
    /// Closes the step's scan: reports what ended (first), began and went on. A solid pair whose
    /// sides are all at rest (static or asleep) is not scanned; it stays, silent, until one wakes.
    void EndStep();
    /// A collider leaves the world: each of its pairs is reported as ended.
    void Forget(const Collider& collider);
    /// The reports buffered so far, in order, good until the next call; later ones go to the next delivery.
    const std::vector<ContactEvent>& TakeEvents();

private:
    struct NoDetail {};
    void Report(ContactPhase phase, bool isTrigger, Collider& a, Collider& b, const SolidContact& contact);

    PairTracker<NoDetail> triggers_;
    PairTracker<SolidContact> solids_;
    std::vector<ContactEvent> events_;
    std::vector<ContactEvent> taken_;  // the reports being delivered
};

}  // namespace bw
