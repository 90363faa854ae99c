/*
 * Walks a figure to a destination by coupling its navigation agent and its animator both ways.
 * OnFrame turns the agent's steering into the animator's forward speed and the figure's heading;
 * OnAnimatorMove returns the resulting animation step to the agent as its velocity. OnFirstFrame
 * must find both before either direction works.
 */
#include "game/drivers/NavAgentRootMotion.h"

#include "engine/character/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/RigidBody.h"

namespace bw::game {

void NavAgentRootMotion::Describe(FieldTable<NavAgentRootMotion>& t) {
    t.Field("destinatoin", &NavAgentRootMotion::destinatoin);
    t.Field("rb", &NavAgentRootMotion::rb);
}

void NavAgentRootMotion::OnFirstFrame() {
    agent = object().Get<NavAgent>();
    anim = object().Get<Animator>();
    if (rb) rb->SetVelocityMetresPerSecond(Vec3::Zero());
    SpeedHash = Animator::kForward;
    object().Detach();  // out of the line, into world space
    if (agent && destinatoin) agent->WalkTo(destinatoin->Position());
    // An activation before the first frame found no animator to attach to, so it is repeated here.
    // A stepListener_ of 0 means not attached, which prevents a second listener.
    OnActivated();
}

void NavAgentRootMotion::OnActivated() {
    if (Animator* animator = anim.Get(); animator && stepListener_ == 0)
        stepListener_ = animator->rootStepped.Attach([this] { OnAnimatorMove(); });
}

void NavAgentRootMotion::OnDeactivated() {
    if (Animator* animator = anim.Get(); animator && stepListener_ != 0)
        animator->rootStepped.Detach(stepListener_);
    stepListener_ = 0;
}

void NavAgentRootMotion::OnFrame() {
    NavAgent* navAgent = agent.Get();
    Animator* animator = anim.Get();
    if (!navAgent || !animator) return;
    const float seconds = clock().DeltaTime();
    const Vec3 desired = navAgent->SteeringVelocity();
    // Only the part of the steering along the figure's own forward axis drives the walk, so a
    // target off to the side mostly makes it turn first.
    const Vec3 local = transform().InverseTransformDirection(desired);
    animator->SetFloat(SpeedHash, local.z, kForwardDampSeconds, seconds);
    if (desired.Length() > 0)
        transform().SetRotation(
            Slerp(transform().Rotation(), Quat::LookRotation(desired, Vec3::Up()), kTurnRate * seconds));
}

// The walk animation's step is the agent's velocity: the agent moves the figure along its path.
void NavAgentRootMotion::OnAnimatorMove() {
    const float seconds = clock().DeltaTime();
    NavAgent* navAgent = agent.Get();
    // A paused clock would make the division below one by zero.
    if (!anim || !navAgent || clock().TimeScale() <= 0 || seconds <= 0) return;
    navAgent->SetVelocity(anim->StepMovement() / seconds);
}

}  // namespace bw::game
