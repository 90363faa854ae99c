/*
 * Plays a clip through a device voice that is acquired on the first successful Play and kept, even
 * while stopped, until the source is destroyed. Acquiring it also registers the source with the
 * audio system, which from then on sends its current settings to the device at the end of each
 * frame. The playback controls do nothing while there is no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {
namespace {
// Stream formatting keeps messages short: 0.01 prints as it is, where std::to_string would give
// 0.010000.
std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

std::string AudioSource::Label() const {
    return "AudioSource on '" + object().name + "'";
}

void AudioSource::OnCreated() {
    // Values from documents are checked once here; later changes are clamped where they are used.
    if (!(volume >= 0 && volume <= 1))
        Log::Warning(Label() + ": volume " + Text(volume) + " is outside 0..1 and is clamped");
    if (!(pitch >= kMinPitch && pitch <= kMaxPitch))
        Log::Warning(Label() + ": pitch " + Text(pitch) + " is outside " + Text(kMinPitch) + ".." +
                     Text(kMaxPitch) + " and is clamped");
}

void AudioSource::OnActivated() {
    // A source without a clip stays quiet here, whereas an explicit Play would log a warning.
    if (playOnActivation && clip) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::OnDestroyed() {
    // Without a voice system_ may still be null, so this test has to come first. Clearing the id
    // below also makes the audio system drop the source from its list.
    if (!HasVoice()) return;
    system_->Device().DestroyVoice(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::AcquireVoice() {
    // Returning early keeps the source from being tracked twice. After a failure voice_ is still
    // kNoVoice, so the next Play asks the device again.
    if (HasVoice()) return true;
    system_ = &AudioSystem::Of(engine());
    voice_ = system_->Device().CreateVoice();
    if (!HasVoice()) {
        Log::Warning(Label() + ": the audio device has no free voice; not played");
        return false;
    }
    system_->Track(*this);
    return true;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Label() + ": Play ignored while inactive or disabled");
        return;
    }
    if (!clip) {
        Log::Warning(Label() + ": Play ignored, there is no clip");
        return;
    }
    if (!AcquireVoice()) return;
    // An unknown group counts as factor 1, so the clip still plays; the flag limits the warning to
    // one per source.
    if (!mixerGroup.empty() && !system_->FindGroup(mixerGroup) && !warnedUnknownGroup_) {
        warnedUnknownGroup_ = true;
        Log::Warning(Label() + ": there is no mixer group '" + mixerGroup + "'; it plays outside any group");
    }
    // Settings go along with the start, so the clip does not run at stale gain or pitch until the
    // end of the frame.
    system_->Device().Play(voice_, clip, CurrentSettings());
}

void AudioSource::Stop() {
    if (HasVoice()) system_->Device().Stop(voice_);
}

void AudioSource::Pause() {
    if (HasVoice()) system_->Device().Pause(voice_);
}

void AudioSource::Resume() {
    if (HasVoice()) system_->Device().Resume(voice_);
}

bool AudioSource::IsPlaying() const {
    return HasVoice() && system_->Device().State(voice_) == VoiceState::Playing;
}

bool AudioSource::IsPaused() const {
    return HasVoice() && system_->Device().State(voice_) == VoiceState::Paused;
}

float AudioSource::TimeSeconds() const {
    return HasVoice() ? float(system_->Device().PositionSeconds(voice_)) : 0.0f;
}

float AudioSource::EffectiveGain() const {
    return AudioSystem::Of(engine()).MixGain(volume, mixerGroup);
}

VoiceSettings AudioSource::CurrentSettings() const {
    // NaN is caught first because std::clamp would return it unchanged. A pitch of 0 becomes 0.01
    // and 20 becomes 16.
    const float playRate = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    return VoiceSettings{EffectiveGain(), playRate, loop};
}

// Needs a voice: system_ and voice_ are used unchecked, and Render removes sources without one
// before calling this.
void AudioSource::SendSettings() {
    system_->Device().Apply(voice_, CurrentSettings());
}

}  // namespace bw
