#pragma once
// Walks a figure on the physics step. The figure stands on a capsule collider and a dynamic rigid
// body on its own object (the motor adds both when they are missing); the motor keeps it upright,
// turns it about +Y and walks it along its own heading, holds it on the ground under it (a ray from
// the capsule's lower end) and lets it fall under gravity where there is none. A kinematic body (a
// seated figure) is left alone; disabling the motor stands the figure still.
//
// The input vector (SetInput, usually from a HumanoidInput) reads as inputSpace says: seen from the
// view, the figure turns to face the direction and walks that way; in the figure's own frame, x
// turns and y walks. With an Animator on the object the motor feeds it "Forward" (share of the walk
// speed along the heading) and "Turn" (share of the turn speed, positive right). When that animator
// leaves the moving to others (drivesObject false) and rootMotion is on, its step is the walk:
// the animator's walkSpeed and turnSpeedDegrees set the pace instead of the motor's. When the
// animator moves the object itself, the motor only holds the figure upright on the ground.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vec2.h"

namespace bw {

class Animator;
class CapsuleCollider;
class RigidBody;

enum class MotorInputSpace {
    View,    // x right, y ahead as seen from `view` (world +X, +Z without one): face that way and walk
    Figure,  // x turns the figure (positive right), y walks it forward (negative backward)
};

template <>
struct EnumNames<MotorInputSpace> {
    static constexpr std::pair<std::string_view, MotorInputSpace> names[] = {
        {"View", MotorInputSpace::View}, {"Figure", MotorInputSpace::Figure}};
};

class HumanoidMotor final : public Behaviour {
public:
    float walkSpeed = 1.6f;           // m/s at full input
    float turnSpeedDegrees = 360.0f;  // deg/s at full input
    MotorInputSpace inputSpace = MotorInputSpace::View;
    Handle<Transform> view;            // the camera a View input is seen from
    bool rootMotion = true;            // walk by the animator's step when it does not move the object itself
    float groundSnapMetres = 0.2f;     // ground at most this far below the feet holds the figure down
    float capsuleRadiusMetres = 0.3f;  // of the capsule the motor adds when the object has none
    float capsuleHeightMetres = 1.8f;  // tip to tip, from the object's origin (the feet) up
    float bodyMassKg = 70.0f;          // of the body the motor adds when the object has none

    static void Describe(FieldTable<HumanoidMotor>& t);

    /// Held until changed; a vector longer than 1 is cut to 1, one that is not finite (logged) reads as 0.
    void SetInput(Vec2 input);
    Vec2 InputVector() const { return input_; }
    /// Drops the input and halts the walk at once; a fall goes on.
    void Stop();

    /// Whether ground was under the feet at the last physics step.
    bool IsGrounded() const { return grounded_; }
    /// Whether the walk comes from the animator's step (an Animator that does not move its object).
    bool WalksByRootMotion() const;

protected:
    void OnCreated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    /// What the input asks for this step: shares of the walk and turn speeds.
    struct Intent {
        float forward = 0;  // -1..1 along the heading
        float turn = 0;     // -1..1, positive right
    };
    Intent IntentFor(float yawDegrees, float seconds, float turnRateDegrees) const;
    void FeedAnimator(Animator* animator, const Intent& intent) const;
    void EnsureBody();
    /// World m/s up or down this step: onto the ground under the feet, else whatever gravity makes it.
    float VerticalVelocity(const RigidBody& body, float seconds);
    std::string OwnerName() const;

    Handle<RigidBody> body_;
    Handle<CapsuleCollider> capsule_;
    Vec2 input_{};
    float frameSeconds_ = 0;  // of the frame whose animator step the next physics steps walk by
    bool grounded_ = false;
};

}  // namespace bw
