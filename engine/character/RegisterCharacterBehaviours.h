#pragma once
namespace bw {

/// Makes the character behaviours (Animator) nameable in scene and template documents.
void RegisterCharacterBehaviours();

}  // namespace bw
