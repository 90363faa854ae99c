#pragma once

namespace bw::game {

/// Makes the menu behaviours nameable in scene documents.
void RegisterMenuBehaviours();

}  // namespace bw::game
