#pragma once

namespace bw::game {

/// Makes the advertising and analytics front (AdsController) nameable in scene documents.
void RegisterAdsBehaviours();

}  // namespace bw::game
