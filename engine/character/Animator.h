#pragma once
// Drives a figure's animation from named parameters and produces its root motion: each frame a step
// forward (from the "Forward" parameter) and a turn (from "Turn"), taken from a procedural walk. The
// step is worked out after every behaviour's OnFrame, so parameters set in a frame move the figure
// in that frame; StepMovement/StepTurn then hold that step until the next one. With
// drivesObject the animator moves its object by the step itself; otherwise whoever drives the
// figure (a navigation agent, a character controller) applies it. Scaled time.
#include <string>
#include <string_view>
#include <vector>

#include "engine/character/AnimatorParameters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Notification.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec3.h"

namespace bw {

class Animator final : public Behaviour, public AnimatorParameters {
public:
    /// Locomotion: 1 walks forward at walkSpeed, negative walks backward.
    static constexpr std::string_view kForward = "Forward";
    /// Turning: 1 turns right (clockwise seen from above) at turnSpeedDegrees, negative turns left.
    static constexpr std::string_view kTurn = "Turn";

    float walkSpeed = 1.4f;           // m/s of root motion at Forward 1
    float turnSpeedDegrees = 180.0f;  // deg/s of root turn at Turn 1
    float strideLength = 1.4f;        // metres walked in one whole walk cycle (two steps)
    int layerCount = 1;               // layers 0..layerCount-1; the base layer 0 starts at weight 1, others 0
    bool drivesObject = false;        // moves the object by its step every frame

    /// Raised after each root step that is left to others to apply (drivesObject false), so they
    /// can take StepMovement in the frame it was made.
    Notification<> rootStepped;

    static void Describe(FieldTable<Animator>& t) {
        t.Field("walkSpeed", &Animator::walkSpeed);
        t.Field("turnSpeedDegrees", &Animator::turnSpeedDegrees);
        t.Field("strideLength", &Animator::strideLength);
        t.Field("layerCount", &Animator::layerCount);
        t.Field("drivesObject", &Animator::drivesObject);
    }

    /// 0..1 weight of a layer; an index outside 0..layerCount-1 is logged and ignored.
    void SetLayerBlend(int layerIndex, float weight);
    /// The layer's weight; 0 (logged) for an index outside 0..layerCount-1.
    float LayerBlend(int layerIndex) const;

    /// World metres the root moved in the last step.
    Vec3 StepMovement() const { return stepMovement_; }
    /// World rotation the root turned by in the last step (applied on the left of the object's rotation).
    Quat StepTurn() const { return stepTurn_; }
    /// Where the walk cycle stands, 0..1: 0 left foot down, 0.5 right foot down. The renderer poses the
    /// figure from it.
    float WalkPhase() const { return walkPhase_; }

protected:
    std::string OwnerName() const override;
    void OnCreated() override;
    void OnAfterFrame() override;
    void OnDeactivated() override;

private:
    bool IsLayer(int layerIndex) const;

    std::vector<float> layerBlends_;  // sized to layerCount when asked, so a changed count takes effect
    Vec3 stepMovement_;
    Quat stepTurn_;
    float walkPhase_ = 0;
};

}  // namespace bw
