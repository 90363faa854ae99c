#pragma once

namespace bw::game {

/// Makes the interface effects (FlashImage, TextAnimation) nameable in scene and template documents.
void RegisterEffectsBehaviours();

}  // namespace bw::game
