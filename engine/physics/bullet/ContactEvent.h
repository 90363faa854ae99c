#pragma once
// A trigger or collision report, buffered during the physics step and delivered after it.
#include <string>

#include "engine/core/math/Vec3.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/bullet/PairTracker.h"

namespace bw {

struct ContactSide {
    ContactOther who;
    Handle<SceneObject> bodyObject;  // the body's object when it is not the collider's own

    static ContactSide Of(Collider& collider);
};

struct ContactEvent {
    ContactPhase phase;
    bool isTrigger;
    ContactSide a, b;
    Vec3 pointWorld{};
    Vec3 normalTowardA{};  // unit, from b toward a
    float relativeSpeedMetresPerSecond = 0;
    // False when nobody on that side does anything with this (Staying) report: it is not handed over.
    bool aHears = true;
    bool bHears = true;
};

struct ContactDelivery {
    /// Hands the event to the enabled listeners on the active objects of side a, then of side b
    /// (of the sides that hear it).
    /// Each listener is looked up through a handle right before its call, so one destroyed or
    /// switched off by an earlier call hears nothing more.
    static void Deliver(const ContactEvent& event);
    /// Whether a Staying report (of a trigger or of a solid contact) would reach a listener on
    /// `collider`'s side that does something with it. `settled` turns false when the answer rests
    /// on a listener that has had no Staying report yet, so it may change once that one has.
    static bool MayHearStaying(Collider& collider, bool isTrigger, bool& settled);

private:
    static void DeliverTrigger(const ContactEvent& event, const ContactSide& self, const ContactSide& other);
    static void DeliverCollision(const ContactEvent& event, const ContactSide& self, const ContactSide& other,
                                 Vec3 normalTowardSelf);
};

}  // namespace bw
