#pragma once

namespace bw::game {

/// Makes the race's behaviours known to scene and template documents.
void RegisterRaceBehaviours();

}  // namespace bw::game
