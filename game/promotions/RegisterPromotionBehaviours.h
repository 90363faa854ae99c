#pragma once

namespace bw::game {

void RegisterPromotionBehaviours();

}  // namespace bw::game
