#pragma once

namespace bw::game {

/// Registers the driving screen's read-outs: the speedometer and the keys hint.
void RegisterHudBehaviours();

}  // namespace bw::game
