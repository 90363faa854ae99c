#include "engine/character/HumanoidMotor.h"

#include <algorithm>
#include <cmath>

#include "engine/character/Animator.h"
#include "engine/character/UsableField.h"
#include "engine/character/Yaw.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace bw {
namespace {

// Ground steeper than this (normal below cos 60°) is a wall: the figure slides or falls along it.
constexpr float kMinGroundNormalY = 0.5f;

struct LowerSphere {
    Vec3 centreWorld;
    float radiusMetres;
};

// The sphere at the bottom of an upright capsule, at its object's scale (see CapsuleCollider).
LowerSphere LowerSphereOf(const CapsuleCollider& capsule) {
    const Transform& t = capsule.transform();
    const Vec3 scale = t.LossyScale();
    const float radius = std::max(Collider::kMinExtentMetres,
                                  capsule.RadiusMetres() * std::max(std::fabs(scale.x), std::fabs(scale.z)));
    const float halfHeight = std::max(radius, capsule.HeightMetres() * std::fabs(scale.y) / 2);
    return {t.TransformPoint(capsule.Centre()) - Vec3::Up() * (halfHeight - radius), radius};
}

}  // namespace

void HumanoidMotor::Describe(FieldTable<HumanoidMotor>& t) {
    t.Field("walkSpeed", &HumanoidMotor::walkSpeed);
    t.Field("turnSpeedDegrees", &HumanoidMotor::turnSpeedDegrees);
    t.Field("inputSpace", &HumanoidMotor::inputSpace);
    t.Field("view", &HumanoidMotor::view);
    t.Field("rootMotion", &HumanoidMotor::rootMotion);
    t.Field("groundSnapMetres", &HumanoidMotor::groundSnapMetres);
    t.Field("capsuleRadiusMetres", &HumanoidMotor::capsuleRadiusMetres);
    t.Field("capsuleHeightMetres", &HumanoidMotor::capsuleHeightMetres);
    t.Field("bodyMassKg", &HumanoidMotor::bodyMassKg);
}

std::string HumanoidMotor::OwnerName() const {
    return "HumanoidMotor on '" + object().name + "'";
}

void HumanoidMotor::OnCreated() {
    const HumanoidMotor defaults;
    const std::string owner = OwnerName();
    auto finiteAtLeast = [](float v, float least) { return std::isfinite(v) && v >= least; };
    KeepUsable(walkSpeed, defaults.walkSpeed, finiteAtLeast(walkSpeed, 0), owner, "walkSpeed");
    KeepUsable(turnSpeedDegrees, defaults.turnSpeedDegrees, finiteAtLeast(turnSpeedDegrees, 0), owner,
               "turnSpeedDegrees");
    KeepUsable(groundSnapMetres, defaults.groundSnapMetres, finiteAtLeast(groundSnapMetres, 0), owner,
               "groundSnapMetres");
    KeepUsable(capsuleRadiusMetres, defaults.capsuleRadiusMetres, finiteAtLeast(capsuleRadiusMetres, 0.01f),
               owner, "capsuleRadiusMetres");
    KeepUsable(capsuleHeightMetres, std::max(defaults.capsuleHeightMetres, 2 * capsuleRadiusMetres),
               finiteAtLeast(capsuleHeightMetres, 2 * capsuleRadiusMetres), owner, "capsuleHeightMetres");
    KeepUsable(bodyMassKg, defaults.bodyMassKg, finiteAtLeast(bodyMassKg, 0.01f), owner, "bodyMassKg");
    EnsureBody();
}

void HumanoidMotor::EnsureBody() {
    CapsuleCollider* capsule = object().Get<CapsuleCollider>();
    if (!capsule) {
        capsule = &object().Add<CapsuleCollider>();
        capsule->SetShape(capsuleRadiusMetres, capsuleHeightMetres, CapsuleAxis::Y);
        capsule->SetCentre({0, capsuleHeightMetres / 2, 0});
    } else if (capsule->Axis() != CapsuleAxis::Y) {
        Log::Warning(OwnerName() + ": the capsule must stand along Y; it is turned upright");
        capsule->SetShape(capsule->RadiusMetres(), capsule->HeightMetres(), CapsuleAxis::Y);
    }
    capsule_ = capsule;

    RigidBody* body = object().Get<RigidBody>();
    if (!body) {
        body = &object().Add<RigidBody>();
        body->SetMassKg(bodyMassKg);
    }
    body->SetKeepsUpright(true);  // a figure never tips, even while something else walks it
    body_ = body;
}

void HumanoidMotor::SetInput(Vec2 input) {
    if (!std::isfinite(input.x) || !std::isfinite(input.y)) {
        Log::Warning(OwnerName() + ": input (" + std::to_string(input.x) + ", " + std::to_string(input.y) +
                     ") is not a direction; standing still");
        input = {};
    }
    const float length = input.Length();
    input_ = length > 1 ? input / length : input;
}

void HumanoidMotor::Stop() {
    input_ = {};
    FeedAnimator(object().Get<Animator>(), {});
    if (RigidBody* body = body_.Get(); body && !body->IsKinematic())
        body->SetVelocityMetresPerSecond({0, body->VelocityMetresPerSecond().y, 0});
}

bool HumanoidMotor::WalksByRootMotion() const {
    const Animator* animator = object().Get<Animator>();
    return animator && rootMotion && !animator->drivesObject;
}

void HumanoidMotor::OnDeactivated() {
    Stop();
    grounded_ = false;
}

void HumanoidMotor::OnFrame() {
    // The animator takes its step after this frame's OnFrames, over this frame's time.
    frameSeconds_ = clock().DeltaTime();
}

HumanoidMotor::Intent HumanoidMotor::IntentFor(float yawDegrees, float seconds, float turnRateDegrees) const {
    if (inputSpace == MotorInputSpace::Figure) return {input_.y, input_.x};
    const float amount = input_.Length();
    if (amount <= 0) return {};
    float viewYaw = 0;
    if (const Transform* v = view.Get()) {
        // A view looking straight down has its up along the ground ahead.
        const Vec3 ahead = std::fabs(v->Forward().y) < 0.99f ? v->Forward() : v->Up();
        viewYaw = YawDegrees(ahead);
    }
    const float wantedYaw = viewYaw + YawDegrees(Vec3{input_.x, 0, input_.y});
    const float gapDegrees = DeltaYawDegrees(yawDegrees, wantedYaw);
    const float turnThisStep = turnRateDegrees * seconds;
    Intent intent;
    intent.turn = turnThisStep > 0 ? std::clamp(gapDegrees / turnThisStep, -1.0f, 1.0f) : 0;
    // Facing away from where it should go, the figure turns on the spot before it walks.
    intent.forward = amount * std::max(0.0f, std::cos(gapDegrees / kDegreesPerRadian));
    return intent;
}

void HumanoidMotor::FeedAnimator(Animator* animator, const Intent& intent) const {
    if (!animator) return;
    animator->SetFloat(Animator::kForward, intent.forward);
    animator->SetFloat(Animator::kTurn, intent.turn);
}

float HumanoidMotor::VerticalVelocity(const RigidBody& body, float seconds) {
    const float fallVelocity = body.VelocityMetresPerSecond().y;
    grounded_ = false;
    const CapsuleCollider* capsule = capsule_.Get();
    if (!capsule || !capsule->IsActiveAndEnabled() || seconds <= 0) return fallVelocity;

    const LowerSphere sphere = LowerSphereOf(*capsule);
    PhysicsWorld& world = PhysicsWorld::Of(engine());
    RayFilter solidOnly;
    solidOnly.ignoreTriggers = true;
    // The ray starts inside the figure's own capsule, which a ray leaving a shape does not see.
    const auto hit = world.Raycast(sphere.centreWorld, -Vec3::Up(),
                                   sphere.radiusMetres / kMinGroundNormalY + groundSnapMetres, solidOnly);
    if (!hit || hit->normalWorld.y < kMinGroundNormalY) return fallVelocity;
    // A sphere resting on ground sloped by a has its centre r / cos a above the ground beneath it.
    const float gapMetres = hit->distanceMetres - sphere.radiusMetres / hit->normalWorld.y;
    if (gapMetres > groundSnapMetres) return fallVelocity;
    grounded_ = true;
    // Close the gap within this step and cancel the gravity the step adds: the capsule then meets
    // the ground without pressing on it, so no friction holds back the walk.
    return -gapMetres / seconds - world.Gravity().y * seconds;
}

void HumanoidMotor::OnPhysicsStep() {
    RigidBody* body = body_.Get();
    if (!body || body->IsKinematic() || !body->IsActiveAndEnabled())
        return;  // seated, or someone else moves it
    const float seconds = clock().DeltaTime();
    Animator* animator = object().Get<Animator>();
    const bool byRootMotion = WalksByRootMotion();
    const bool animatorMovesObject = animator && animator->drivesObject;

    const float yaw = YawDegrees(transform().Forward());
    const Intent intent =
        IntentFor(yaw, seconds, byRootMotion ? animator->turnSpeedDegrees : turnSpeedDegrees);
    FeedAnimator(animator, intent);

    float turnDegrees = 0;
    Vec3 walkVelocity;
    if (byRootMotion) {
        if (frameSeconds_ > 0) {
            const Vec3 step = animator->StepMovement();
            walkVelocity = Vec3{step.x, 0, step.z} / frameSeconds_;
            turnDegrees = YawDegrees(animator->StepTurn()) / frameSeconds_ * seconds;
        }
    } else if (!animatorMovesObject) {
        turnDegrees = intent.turn * turnSpeedDegrees * seconds;
        walkVelocity = YawDirection(yaw + turnDegrees) * (intent.forward * walkSpeed);
    }

    // The heading is the motor's: the body only turns as the walk says.
    transform().SetRotation(YawRotation(yaw + turnDegrees));
    body->SetAngularVelocityRadiansPerSecond({});
    body->SetVelocityMetresPerSecond(walkVelocity + Vec3{0, VerticalVelocity(*body, seconds), 0});
}

}  // namespace bw
