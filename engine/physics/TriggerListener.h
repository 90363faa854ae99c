#pragma once
// Behaviours that want to hear trigger overlaps also derive from TriggerListener. Both sides hear
// each overlap: the behaviours of the trigger's object and those of the object that entered it (and,
// on either side, those of the body's object when the collider sits on a child of it).
#include "engine/physics/ContactOther.h"
#include "engine/physics/StayingInterest.h"

namespace bw {

class Collider;

struct TriggerContact {
    Handle<Collider> collider;  // this side's collider: the trigger, or the collider that entered it
    ContactOther other;
};

class TriggerListener {
public:
    virtual ~TriggerListener() = default;

protected:
    /// After the physics step in which the two began to overlap.
    virtual void OnTriggerEntered(const TriggerContact&) {}
    /// Once after every later physics step while they still overlap. An override does not call
    /// this one: it tells the physics world that the type does nothing with Staying reports.
    virtual void OnTriggerStaying(const TriggerContact&) { staying_.ignores = true; }
    /// After the first physics step in which they no longer overlap, or in which one side left the
    /// world (its collider disabled, its object deactivated or destroyed).
    virtual void OnTriggerLeft(const TriggerContact&) {}

private:
    friend struct ContactDelivery;
    StayingInterest staying_;
};

}  // namespace bw
