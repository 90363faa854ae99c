#pragma once
namespace bw {

/// Makes the audio behaviours (AudioSource) nameable in scene and template documents.
void RegisterAudioBehaviours();

}  // namespace bw
