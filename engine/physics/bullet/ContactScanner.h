#pragma once
// Reads, after a physics step, which colliders touch. Triggers: a narrow-phase test of their own
// pairs at the poses the step ended with (bounding boxes alone would report a step or two early),
// except pairs that have not moved since their last test (they keep its answer) and balls plainly
// inside or clear of a box trigger.
// Solids: the contact points the step itself found and solved, so a body sliding or rolling along a
// surface keeps touching it from step to step.
namespace bw {

class BulletWorld;
class ContactBook;
class TriggerPairMemo;

class ContactScanner {
public:
    static void ScanTriggers(BulletWorld& bullet, ContactBook& book, TriggerPairMemo& memo);
    static void ScanSolids(BulletWorld& bullet, ContactBook& book);

    /// Solid contact points within this distance count as touching, so a resting body does not flicker.
    static constexpr float kTouchingSlopMetres = 0.01f;
};

}  // namespace bw
