#pragma once

namespace bw::game {

void RegisterQualityBehaviours();

}  // namespace bw::game
