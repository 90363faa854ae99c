#pragma once

namespace bw::game {

/// Makes the sound registry (AudioManager) nameable in scene and template documents.
void RegisterAudioManagerBehaviours();

}  // namespace bw::game
