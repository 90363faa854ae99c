/*
 * Connects audio sources to one output device, and falls back to a silent device when no real one
 * opens. Sources join the list when they acquire a voice; each frame then advances the device at
 * its start and sends every listed source's settings at its end. Changes to a source, the master
 * volume or a group therefore reach playing voices without further calls.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Gain.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bw {
namespace {
// Returns a device in every case, so the rest of the system uses device_ without a null check.
std::unique_ptr<AudioDevice> OpenDevice(AudioOutput output) {
    if (output == AudioOutput::Silent) return std::make_unique<NullAudioDevice>();
    std::string error;
    if (auto device = OpenAlDevice::Open(error)) {
        Log::Info("audio: playing through " + device->Name());
        return device;
    }
    Log::Warning("audio: " + error + "; sound is off");
    return std::make_unique<NullAudioDevice>();
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

AudioSystem& AudioSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<AudioSystem>()) return *system;
    // This silent system stays for good: a later Install asking for speakers finds it and keeps
    // it, so Install has to run before the first call here.
    return Install(engine, AudioOutput::Silent);
}

AudioSystem& AudioSystem::Install(Engine& engine, AudioOutput output) {
    if (auto* system = engine.GetSystem<AudioSystem>()) {
        Log::Warning("audio: already set up with the " + system->Device().Name() + " device; kept as it is");
        return *system;
    }
    return engine.AddSystem(std::make_unique<AudioSystem>(OpenDevice(output)));
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = ClampVolume(volume);
}

AudioMixerGroup& AudioSystem::AddGroup(std::string_view name) {
    if (AudioMixerGroup* existing = FindGroup(name)) return *existing;
    return *groups_.emplace_back(std::make_unique<AudioMixerGroup>(std::string(name)));
}

AudioMixerGroup* AudioSystem::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->Name() == name) return group.get();
    return nullptr;
}

float AudioSystem::MixGain(float sourceVolume, std::string_view groupName) const {
    const AudioMixerGroup* group = groupName.empty() ? nullptr : FindGroup(groupName);
    // The bw:: is needed because this method's own name hides the free function. A source at 0.5,
    // a master at 0.5 and a group at -20 dB give 0.5 × 0.5 × 0.1 = 0.025.
    return bw::MixGain(sourceVolume, masterVolume_, group ? group->VolumeFactor() : 1.0f);
}

void AudioSystem::SetPaused(bool paused) {
    // Pausing twice must not scan again, or sounds started during the pause would be held as well.
    if (paused == paused_) return;
    paused_ = paused;
    if (!paused) {
        // A held voice may have been stopped, restarted or destroyed meanwhile, so only those
        // still paused go on.
        for (AudioVoiceId voice : heldVoices_)
            if (device_->State(voice) == VoiceState::Paused) device_->Resume(voice);
        heldVoices_.clear();
        return;
    }
    // Voices that a source paused itself are not Playing, so they are not recorded here and stay
    // paused after the unpause.
    for (const auto& source : voicedSources_) {
        if (!source || !source->HasVoice() || device_->State(source->Voice()) != VoiceState::Playing)
            continue;
        device_->Pause(source->Voice());
        heldVoices_.push_back(source->Voice());
    }
}

void AudioSystem::BeginFrame(const Clock& clock) {
    // Sound runs on real time, as a sound card does: a time-scale pause does not hold it.
    device_->Advance(clock.UnscaledDeltaTime());
}

void AudioSystem::Render(const Clock&) {
    // Clears out destroyed sources and those without a voice first, because SendSettings checks
    // neither. Stopped sources keep their voice and so remain listed.
    std::erase_if(voicedSources_,
                  [](const Handle<AudioSource>& source) { return !source || !source->HasVoice(); });
    for (const auto& source : voicedSources_) source->SendSettings();
}

void AudioSystem::Track(AudioSource& source) {
    voicedSources_.emplace_back(&source);
}

}  // namespace bw
