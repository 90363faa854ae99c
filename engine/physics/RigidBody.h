#pragma once
// A rigid body: its object is moved by physics (dynamic) or moves it (kinematic). Its shape is
// every active collider on its object and on descendants that have no body of their own.
//
// Sync rule: after each physics step a dynamic body writes its object's world pose; before each
// step a kinematic body reads its object's pose, and so does a dynamic body whose object game code
// moved since the last step (a teleport that keeps the velocity).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"

class btCompoundShape;
class btRigidBody;

namespace bw {

class Collider;
class PhysicsWorld;

enum class BodyMotion {
    Dynamic,    // moved by gravity, forces and contacts
    Kinematic,  // follows its object; pushes dynamic bodies and is never pushed
};

template <>
struct EnumNames<BodyMotion> {
    static constexpr std::pair<std::string_view, BodyMotion> names[] = {{"Dynamic", BodyMotion::Dynamic},
                                                                        {"Kinematic", BodyMotion::Kinematic}};
};

class RigidBody final : public Behaviour {
public:
    RigidBody();
    ~RigidBody() override;

    static void Describe(FieldTable<RigidBody>& t);

    BodyMotion Motion() const { return motion_; }
    /// Takes effect before the next physics step.
    void SetMotion(BodyMotion motion);
    bool IsKinematic() const { return motion_ == BodyMotion::Kinematic; }
    float MassKg() const { return massKg_; }
    void SetMassKg(float kg);
    /// A body that never sleeps keeps being simulated when it comes to rest (the cars).
    bool NeverSleeps() const { return neverSleeps_; }
    void SetNeverSleeps(bool never);
    /// An upright body turns only about the world's vertical axis: it never tips over (walking figures).
    bool KeepsUpright() const { return keepsUpright_; }
    void SetKeepsUpright(bool upright);
    /// Fractions of the linear and angular velocity lost per second, each 0..1.
    float LinearDamping() const { return linearDamping_; }
    float AngularDamping() const { return angularDamping_; }
    void SetDamping(float linear, float angular);
    /// Centre of mass in the object's local axes, scaled with it; the object's origin by default.
    Vec3 CentreOfMass() const { return centreOfMass_; }
    void SetCentreOfMass(Vec3 local);

    /// World axes. A kinematic body's velocity is the one its object's moves give it.
    Vec3 VelocityMetresPerSecond() const;
    void SetVelocityMetresPerSecond(Vec3 world);
    Vec3 AngularVelocityRadiansPerSecond() const;
    void SetAngularVelocityRadiansPerSecond(Vec3 world);
    /// Pushes through the centre of mass during the next physics step (world axes). Kinematic bodies ignore
    /// it.
    void ApplyForce(Vec3 newtons);
    /// Changes the velocity at once by impulse / mass (world axes). Kinematic bodies ignore it.
    void ApplyImpulse(Vec3 newtonSeconds);
    /// Teleports: moves the body and its object at once, sweeping nothing in between; the velocity stays.
    void SetPose(Vec3 worldPosition, Quat worldRotation);
    bool IsSleeping() const;
    void WakeUp();

    /// The solid colliders that make up the body's shape, in the order of its Bullet shape's children.
    const std::vector<Collider*>& Colliders() const { return parts_; }
    /// For engine modules built on Bullet (the vehicle); game code never needs it.
    btRigidBody& BulletBody() { return *body_; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class PhysicsWorld;
    friend class SceneMirror;
    friend class ContactScanner;

    /// Checks the settings (a bad one is logged and falls back) and has the body rebuilt before its next use.
    void SettingsChanged();
    void CheckSettings();

    float massKg_ = 1.0f;
    BodyMotion motion_ = BodyMotion::Dynamic;
    bool neverSleeps_ = false;
    bool keepsUpright_ = false;
    float linearDamping_ = 0.0f;
    float angularDamping_ = 0.05f;
    Vec3 centreOfMass_{};

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    // Kept by the physics world while the body is active.
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> parts_;
    Transform::Pose syncedPose_{};  // the object's world pose as last read or written
    Vec3 velocityBeforeStep_{}, angularVelocityBeforeStep_{};  // for the contact speeds of the step
    bool needsRebuild_ = true;
    bool inBulletWorld_ = false;
};

}  // namespace bw
