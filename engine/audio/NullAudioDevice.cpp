/*
 * Simulates playback without output: voices live in a map keyed by id, control calls change a
 * voice's state, and Advance moves its position with time. Play needs an id from CreateVoice;
 * calls on an unknown id do nothing or answer with stopped, zero or default values. A voice is
 * Playing or Paused only while it holds a clip, which Advance relies on.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace bw {

AudioVoiceId NullAudioDevice::CreateVoice() {
    const AudioVoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{});
    return id;
}

NullAudioDevice::Voice* NullAudioDevice::Find(AudioVoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(AudioVoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioDevice::Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
                           const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    v->clip = std::move(clip);
    v->settings = settings;
    // A null clip still replaces the old one and leaves the voice stopped, so Advance can use a
    // playing voice's clip without checking it.
    v->state = v->clip ? VoiceState::Playing : VoiceState::Stopped;
    v->positionSeconds = 0;
}

void NullAudioDevice::Apply(AudioVoiceId voice, const VoiceSettings& settings) {
    if (Voice* v = Find(voice)) v->settings = settings;
}

void NullAudioDevice::Stop(AudioVoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->state = VoiceState::Stopped;
        v->positionSeconds = 0;
    }
}

void NullAudioDevice::Pause(AudioVoiceId voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioDevice::Resume(AudioVoiceId voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

VoiceState NullAudioDevice::State(AudioVoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double NullAudioDevice::PositionSeconds(AudioVoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->positionSeconds : 0.0;
}

VoiceSettings NullAudioDevice::Settings(AudioVoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->settings : VoiceSettings{};
}

void NullAudioDevice::Advance(double realSeconds) {
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) continue;
        const double length = v.clip->LengthSeconds();
        v.positionSeconds += realSeconds * v.settings.pitch;
        if (v.positionSeconds < length) continue;
        // At pitch 2, a step of 0.5 s moves a looping 3 s clip from 2.5 to 3.5, and the remainder
        // 0.5 keeps the overshoot. An empty clip stops even when looping, as fmod by zero gives
        // NaN.
        if (v.settings.loop && length > 0) {
            v.positionSeconds = std::fmod(v.positionSeconds, length);
        } else {
            v.state = VoiceState::Stopped;
            v.positionSeconds = 0;
        }
    }
}

}  // namespace bw
