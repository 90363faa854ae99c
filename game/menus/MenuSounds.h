#pragma once
// The menus' sounds go through the sound registry when there is one; without it they are silent.
#include "game/audio/SoundsID.h"

namespace bw::game {

/// The registry's click for a button of the given kind (0 back, 1 next).
void ClickSound(int kind);
void PlayMenuSound(SoundsID id);

}  // namespace bw::game
