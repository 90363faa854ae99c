#pragma once

namespace bw::game {

/// The behaviours of the gameplay scene, its levels and its cars.
void RegisterGameplayBehaviours();

}  // namespace bw::game
