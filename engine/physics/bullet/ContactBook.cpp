/*
 * Collects the collider pairs that touch during a step, triggers apart from solids, and turns them
 * into queued contact events. The Touch calls come first, then EndStep reports the pairs; Forget
 * reports through the same path for a single collider. Staying events that neither side would hear
 * are dropped before they reach the queue.
 */
#include "engine/physics/bullet/ContactBook.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace bw {
namespace {

// Static colliders and sleeping bodies do not move: what they touched they still touch.
bool AtRest(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return !body || body->IsSleeping();
}

}  // namespace

void ContactBook::TouchTrigger(Collider& trigger, Collider& other) {
    triggers_.Touch(trigger, other);
}

void ContactBook::TouchSolid(Collider& a, Collider& b, const SolidContact& contact) {
    auto [pair, firstThisStep] = solids_.Touch(a, b);
    SolidContact& kept = pair->info.contact;
    // The smallest distance of the step wins: -0.02 replaces -0.01, and a tie keeps the earlier
    // contact. The first touch overwrites what an earlier step left.
    if (!firstThisStep && contact.distanceMetres >= kept.distanceMetres) return;
    kept = contact;
    // The stored pair may hold the two colliders the other way round; the normal must point toward
    // its a, not the caller's.
    if (pair->a != &a) kept.normalTowardA = -contact.normalTowardA;
}

void ContactBook::EndStep() {
    triggers_.EndStep([this](ContactPhase phase, auto& p) { Report(phase, true, p, {}); });
    solids_.EndStep([this](ContactPhase phase, auto& p) { Report(phase, false, p, p.info.contact); },
                    [](const auto& p) { return AtRest(*p.a) && AtRest(*p.b); });
}

void ContactBook::Forget(const Collider& collider) {
    triggers_.Forget(collider, [this](ContactPhase phase, auto& p) { Report(phase, true, p, {}); });
    solids_.Forget(collider,
                   [this](ContactPhase phase, auto& p) { Report(phase, false, p, p.info.contact); });
}

const std::vector<ContactEvent>& ContactBook::TakeEvents() {
    taken_.clear();
    // Events queued while the caller reads this list go into the other vector; the list itself
    // lasts until the next call.
    taken_.swap(events_);  // both keep their room from step to step
    return taken_;
}

template <class Pair>
void ContactBook::Report(ContactPhase phase, bool isTrigger, Pair& pair, const SolidContact& contact) {
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    // Only Staying is filtered; the other phases go to both sides.
    bool aHears = true, bHears = true;
    if (phase == ContactPhase::Staying) {
        StayingMemo& memo = pair.info.staying;
        WhoHearsStaying(memo, a, b, isTrigger);
        if (!memo.aHears && !memo.bHears) return;
        aHears = memo.aHears;
        bHears = memo.bHears;
    }
    events_.push_back(ContactEvent{phase, isTrigger, ContactSide::Of(a), ContactSide::Of(b),
                                   contact.pointWorld, contact.normalTowardA,
                                   contact.relativeSpeedMetresPerSecond, aHears, bHears});
}

void ContactBook::WhoHearsStaying(StayingMemo& memo, Collider& a, Collider& b, bool isTrigger) {
    const std::uint64_t attached = a.engine().BehavioursAttached();
    // The remembered answer holds only while no behaviour has been attached and both colliders
    // keep their bodies, as either could bring in a new listener.
    if (memo.settled && memo.behavioursAttached == attached && memo.bodyA == a.AttachedBody() &&
        memo.bodyB == b.AttachedBody())
        return;
    // Shared by both queries, so one undecided side is enough to have both asked again at the next
    // report.
    bool settled = true;
    const bool aHears = ContactDelivery::MayHearStaying(a, isTrigger, settled);
    const bool bHears = ContactDelivery::MayHearStaying(b, isTrigger, settled);
    memo = {attached, a.AttachedBody(), b.AttachedBody(), settled, aHears, bHears};
}

}  // namespace bw
