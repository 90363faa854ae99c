/*
 * Hands the one audio behaviour type to the engine's component registry.
 */
#include "game/audio/RegisterAudioManagerBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/audio/AudioManager.h"

namespace bw::game {

void RegisterAudioManagerBehaviours() {
    ComponentRegistry::Register<AudioManager>();
}

}  // namespace bw::game
