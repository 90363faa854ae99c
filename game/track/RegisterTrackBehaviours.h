#pragma once

namespace bw::game {

/// Makes the track's behaviours (NOSCylinder, SpeedParticles) nameable in scene and template documents.
void RegisterTrackBehaviours();

}  // namespace bw::game
