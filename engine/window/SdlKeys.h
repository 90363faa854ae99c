#pragma once
// SDL key positions (scancodes) → our keys. Positions, not printed letters, so W A S D sit in the
// same place on every keyboard layout.
#include "engine/input/Key.h"

namespace bw {

/// Key::Unknown for keys the game has no name for.
Key KeyFromScancode(int sdlScancode);

}  // namespace bw
