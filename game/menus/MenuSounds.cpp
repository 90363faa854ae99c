/*
 * Forwards menu sounds to the audio manager, looked up on each call, and drops them without one.
 */
#include "game/menus/MenuSounds.h"

#include "game/audio/AudioManager.h"

namespace bw::game {

void ClickSound(int kind) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->ClickButton(kind);
}

void PlayMenuSound(SoundsID id) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(id);
}

}  // namespace bw::game
