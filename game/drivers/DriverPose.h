#pragma once
// The animation states of a driver figure, posing its bones from its animator's parameters after
// every frame: seated while "Sit" is set; otherwise a walk that turns into a run as "Forward" rises
// (the stride follows the animator's walk phase, so the feet keep pace with the root motion);
// standing still, one of the dances picked by "Dance" (1 to 4; 0 stands idle). Layer 2 adds a
// cheer (the right arm raised, the head nodding) by its weight, which starts at `cheerWeight`.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
}

namespace bw::game {

class DriverPose final : public Behaviour {
public:
    static constexpr int kCheerLayer = 2;

    Handle<Transform> hips, chest, head;  // hips carry the upper body and the legs
    Handle<Transform> upperArmL, upperArmR, forearmL, forearmR;
    Handle<Transform> thighL, thighR, shinL, shinR;
    float hipsHeightMetres = 0.95f;  // of the hips above the feet, standing
    float cheerWeight = 1;           // the cheer layer's weight at the start
    float runForward = 1.8f;         // "Forward" at which the walk has become a run

    static void Describe(FieldTable<DriverPose>& t);

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    struct Pose;
    void Sit(Pose& pose) const;
    void Walk(Pose& pose, float forward, float phase) const;
    void Dance(Pose& pose, int dance, float seconds) const;
    void Cheer(Pose& pose, float weight, float seconds) const;
    void Apply(const Pose& pose);

    Handle<Animator> animator_;
    float seconds_ = 0;  // scaled time danced
};

}  // namespace bw::game
