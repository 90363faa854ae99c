#pragma once

namespace bw::game {

/// Makes the track's behaviours (volumes, assists, effects, flips) nameable in scene and template documents.
void RegisterTrackBehaviours();

}  // namespace bw::game
