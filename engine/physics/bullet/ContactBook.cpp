#include "engine/physics/bullet/ContactBook.h"

#include <utility>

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
    if (!firstThisStep && contact.distanceMetres >= pair->info.distanceMetres) return;
    pair->info = contact;
    if (pair->a != &a) pair->info.normalTowardA = -contact.normalTowardA;
}

void ContactBook::EndStep() {
    triggers_.EndStep([this](ContactPhase phase, const auto& p) { Report(phase, true, *p.a, *p.b, {}); });
    solids_.EndStep([this](ContactPhase phase, const auto& p) { Report(phase, false, *p.a, *p.b, p.info); },
                    [](const auto& p) { return AtRest(*p.a) && AtRest(*p.b); });
}

void ContactBook::Forget(const Collider& collider) {
    triggers_.Forget(collider,
                     [this](ContactPhase phase, const auto& p) { Report(phase, true, *p.a, *p.b, {}); });
    solids_.Forget(collider,
                   [this](ContactPhase phase, const auto& p) { Report(phase, false, *p.a, *p.b, p.info); });
}

const std::vector<ContactEvent>& ContactBook::TakeEvents() {
    taken_.clear();
    taken_.swap(events_);  // both keep their room from step to step
    return taken_;
}

void ContactBook::Report(ContactPhase phase, bool isTrigger, Collider& a, Collider& b,
                         const SolidContact& contact) {
    events_.push_back(ContactEvent{phase, isTrigger, ContactSide::Of(a), ContactSide::Of(b),
                                   contact.pointWorld, contact.normalTowardA,
                                   contact.relativeSpeedMetresPerSecond});
}

}  // namespace bw
