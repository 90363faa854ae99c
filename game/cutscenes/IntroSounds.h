#pragma once
// The intros' calls into the sound registry, skipped when there is none.
#include <initializer_list>

#include "game/audio/AudioManager.h"

namespace bw::game {

inline void PlayIfRegistry(SoundsID id) {
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(id);
}

inline void SilenceIfRegistry(std::initializer_list<SoundsID> ids) {
    if (AudioManager* sounds = AudioManager::Instance())
        for (SoundsID id : ids) sounds->SetAudioVolume(id, 0);
}

}  // namespace bw::game
