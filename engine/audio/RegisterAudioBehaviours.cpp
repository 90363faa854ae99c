/*
 * Registers the AudioSource type with the ComponentRegistry in a single call.
 */
#include "engine/audio/RegisterAudioBehaviours.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace bw {

void RegisterAudioBehaviours() {
    ComponentRegistry::Register<AudioSource>();
}

}  // namespace bw
