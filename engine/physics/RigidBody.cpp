/*
 * Keeps a body's settings and hands them, with velocities and poses, to the Bullet body it owns.
 * Setters store the new value; SettingsChanged then checks the settings and tells the physics
 * world, if the body has joined one. Velocity and force calls go straight to Bullet and also wake
 * the body, since Bullet does not move a sleeping one. Activation checks the settings before
 * joining the world; after deactivation the setters only check and store.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BulletLink.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PoseMath.h"

namespace bw {
namespace {

// NaN fails the comparison; infinity passes it and so needs its own test.
bool IsPositive(float value) {
    return value > 0 && std::isfinite(value);
}

}  // namespace

RigidBody::RigidBody() : compound_(std::make_unique<btCompoundShape>(false)) {
    // The Bullet body lives as long as the behaviour, so velocities set while it is inactive hold.
    body_ = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(massKg_, nullptr, compound_.get()));
    LinkTo(*body_, *this);
}

// Defined here, where Bullet's types are complete, as the unique_ptr members need. body_ is
// declared after compound_, so it is destroyed before the shape it points to.
RigidBody::~RigidBody() = default;

void RigidBody::Describe(FieldTable<RigidBody>& t) {
    t.Field("massKg", &RigidBody::massKg_);
    t.Field("motion", &RigidBody::motion_);
    t.Field("neverSleeps", &RigidBody::neverSleeps_);
    t.Field("keepsUpright", &RigidBody::keepsUpright_);
    t.Field("linearDamping", &RigidBody::linearDamping_);
    t.Field("angularDamping", &RigidBody::angularDamping_);
    t.Field("centreOfMass", &RigidBody::centreOfMass_);
}

void RigidBody::SetMotion(BodyMotion motion) {
    if (motion_ == motion) return;
    motion_ = motion;
    SettingsChanged();
}

void RigidBody::SetMassKg(float kg) {
    // Refusing here keeps the old mass: 5 kg stays 5 after SetMassKg(-2), whereas -2 from a
    // document becomes 1 in CheckSettings.
    if (!IsPositive(kg)) {
        Log::Warning("RigidBody on '" + object().name +
                     "': mass must be a positive number of kg; it stays as it was");
        return;
    }
    massKg_ = kg;
    SettingsChanged();
}

void RigidBody::SetNeverSleeps(bool never) {
    neverSleeps_ = never;
    SettingsChanged();
}

void RigidBody::SetKeepsUpright(bool upright) {
    keepsUpright_ = upright;
    SettingsChanged();
}

void RigidBody::SetDamping(float linear, float angular) {
    linearDamping_ = linear;
    angularDamping_ = angular;
    SettingsChanged();
}

void RigidBody::SetCentreOfMass(Vec3 local) {
    centreOfMass_ = local;
    SettingsChanged();
}

void RigidBody::SettingsChanged() {
    CheckSettings();
    if (world_) world_->Changed(*this);
}

void RigidBody::CheckSettings() {
    if (!IsPositive(massKg_)) {
        Log::Warning("RigidBody on '" + object().name + "': mass must be a positive number of kg; using 1");
        massKg_ = 1;
    }
    auto checkDamping = [this](float& damping, const char* field) {
        // Written so that NaN fails too. A bad value becomes 0, not the nearest limit: 1.5 gives
        // 0.
        if (damping >= 0 && damping <= 1) return;
        Log::Warning("RigidBody on '" + object().name + "': " + field + " must be 0..1; using 0");
        damping = 0;
    };
    checkDamping(linearDamping_, "linearDamping");
    checkDamping(angularDamping_, "angularDamping");
}

Vec3 RigidBody::VelocityMetresPerSecond() const {
    return FromBullet(body_->getLinearVelocity());
}

void RigidBody::SetVelocityMetresPerSecond(Vec3 world) {
    body_->setLinearVelocity(ToBullet(world));
    body_->activate(true);
}

Vec3 RigidBody::AngularVelocityRadiansPerSecond() const {
    return FromBullet(body_->getAngularVelocity());
}

void RigidBody::SetAngularVelocityRadiansPerSecond(Vec3 world) {
    body_->setAngularVelocity(ToBullet(world));
    body_->activate(true);
}

void RigidBody::ApplyForce(Vec3 newtons) {
    body_->applyCentralForce(ToBullet(newtons));
    body_->activate(true);
}

// Adds to the current velocity and wakes the body: 10 newton-seconds on 4 kg add 2.5 m/s.
void RigidBody::ApplyImpulse(Vec3 newtonSeconds) {
    if (IsKinematic()) return;
    // From the mass field rather than Bullet's copy, which waits for the next rebuild after a change.
    SetVelocityMetresPerSecond(VelocityMetresPerSecond() + newtonSeconds / massKg_);
}

void RigidBody::SetPose(Vec3 worldPosition, Quat worldRotation) {
    transform().SetPositionAndRotation(worldPosition, worldRotation);
    if (!inBulletWorld_) return;  // it is placed where its object stands when it joins
    // Records the pose as the transform now reports it, so that the sync before the next step
    // finds no difference and does not treat this as a move by game code.
    syncedPose_ = transform().WorldPose();
    btTransform placed = BodyTransform(syncedPose_, centreOfMass_);
    body_->setWorldTransform(placed);
    body_->setInterpolationWorldTransform(placed);  // no sweep, and no velocity for a kinematic body
    body_->activate(true);
    // The world is set not to refresh every bounding box by itself; with a stale one, a ray cast
    // before the next step could miss the body at its new place.
    world_->BulletDynamics().updateSingleAabb(body_.get());
}

bool RigidBody::IsSleeping() const {
    // A body that has only asked to sleep (WANTS_DEACTIVATION) still counts as awake.
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::WakeUp() {
    body_->activate(true);
}

void RigidBody::OnActivated() {
    CheckSettings();  // fields a document filled
    world_ = &PhysicsWorld::Of(engine());
    world_->Add(*this);
}

void RigidBody::OnDeactivated() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace bw
