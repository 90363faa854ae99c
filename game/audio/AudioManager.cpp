/*
 * Keeps the game's registry of named sounds, each tied to an audio source, plus one spare source
 * for clips outside the registry. The newest instance replaces the earlier one and stays across
 * scene loads. On its first frame it applies the stored master volume, copies each entry's
 * settings to its source and starts the background music; later calls look a sound up by its id's
 * name.
 */
#include "game/audio/AudioManager.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreService.h"

namespace bw::game {

void AudioManager::OnCreated() {
    if (AudioManager* earlier = instance_.Get(); earlier && earlier != this) {
        // The earlier registry goes with its object, so its music and sources go too.
        if (&earlier->object() == &object())
            engine().Destroy(*earlier);
        else
            engine().Destroy(earlier->object());
    }
    instance_ = this;
    object().KeepAcrossSceneLoads();
}

void AudioManager::OnFirstFrame() {
    // Comes before the music starts, so the first sound already plays at the stored volume.
    ApplyStoredMasterVolume();
    for (const Sound& sound : sounds) {
        // An entry without a source is skipped, and PlaySound does nothing for it.
        if (!sound.source) continue;
        sound.source->clip = sound.clip;
        sound.source->volume = sound.volume;
        sound.source->pitch = sound.pitch;
        sound.source->loop = sound.loop;
    }
    PlaySound(SoundsID::BG);
}

void AudioManager::ApplyStoredMasterVolume() {
    KeyValueStore& store = StoreService::Of(engine());
    // The flag marks the first launch: the starting volume is written once, and later launches
    // keep what is stored, including a volume of 0.
    if (store.GetInt(kFirstCheckKey, 0) == 0) {
        store.SetInt(kFirstCheckKey, 1);
        store.SetFloat(kSoundControlKey, kFirstLaunchMasterVolume);
    }
    AudioSystem::Of(engine()).SetMasterVolume(store.GetFloat(kSoundControlKey, 0.0f));
}

const Sound* AudioManager::Find(SoundsID id) const {
    const std::string_view name = SoundsIDName(id);
    for (const Sound& sound : sounds)
        if (sound.audioname == name) return &sound;
    // If two entries share a name, the first in the list wins; null means none matched.
    return nullptr;
}

void AudioManager::PlaySound(SoundsID name) {
    AudioSource* source = GetAudioSource(name);
    // A sound that is already playing runs on and is not restarted, so repeated calls do no harm.
    if (source && !source->IsPlaying()) source->Play();
}

AudioSource* AudioManager::GetAudioSource(SoundsID audioName) const {
    const Sound* sound = Find(audioName);
    return sound ? sound->source.Get() : nullptr;
}

void AudioManager::SetAudioVolume(SoundsID audioID, float volume) {
    AudioSource* source = GetAudioSource(audioID);
    if (!source) {
        Log::Warning(std::string(SoundsIDName(audioID)) + "Not found");
        return;
    }
    source->volume = volume;
}

void AudioManager::PlayAnyOneShotSound(std::shared_ptr<AudioClip> audioClip, float volume, bool isLoop) {
    if (!anysoundAS) {
        Log::Warning("AudioManager: anysoundAS is not set; the clip is not played");
        return;
    }
    // There is one source for these clips, so a new clip cuts off the one before it. It is stopped
    // before its clip is swapped and started once volume and loop are set.
    anysoundAS->Stop();
    anysoundAS->clip = std::move(audioClip);
    anysoundAS->volume = volume;
    anysoundAS->loop = isLoop;
    anysoundAS->Play();
}

void AudioManager::StopAnySound() {
    if (anysoundAS) anysoundAS->Stop();
}

}  // namespace bw::game
