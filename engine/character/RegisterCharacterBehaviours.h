#pragma once
namespace bw {

/// Makes the character behaviours (Animator, HumanoidMotor, HumanoidInput, OrbitLookRig, ChaseFollow)
/// nameable in scene and template documents.
void RegisterCharacterBehaviours();

}  // namespace bw
