#pragma once

namespace bw::game {

/// The driver line-up, the automatic walk and the boarding: selection, car doors and seat volumes.
void RegisterDriversBehaviours();

}  // namespace bw::game
