#pragma once

namespace bw::game {

/// The intros of the modes and their scenery.
void RegisterCutsceneBehaviours();

}  // namespace bw::game
