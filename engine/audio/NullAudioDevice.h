#pragma once
// The headless device: nothing is heard, but every voice keeps its state and position on the
// engine's clock, so tests and headless runs can ask what is playing and when it ends.
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace bw {

class NullAudioDevice final : public AudioDevice {
public:
    std::string Name() const override { return "null"; }
    bool MakesSound() const override { return false; }

    AudioVoiceId CreateVoice() override;
    void DestroyVoice(AudioVoiceId voice) override { voices_.erase(voice); }

    void Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
              const VoiceSettings& settings) override;
    void Apply(AudioVoiceId voice, const VoiceSettings& settings) override;
    void Stop(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;

    VoiceState State(AudioVoiceId voice) const override;
    double PositionSeconds(AudioVoiceId voice) const override;

    /// Moves every playing voice on by realSeconds × its pitch; the end of a clip stops or loops it.
    void Advance(double realSeconds) override;

    /// What the voice was last told (tests read gains here); defaults for unknown voices.
    VoiceSettings Settings(AudioVoiceId voice) const;
    std::size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        VoiceState state = VoiceState::Stopped;
        double positionSeconds = 0;  // into the clip
    };
    Voice* Find(AudioVoiceId voice);
    const Voice* Find(AudioVoiceId voice) const;

    std::unordered_map<AudioVoiceId, Voice> voices_;
    AudioVoiceId nextVoice_ = kNoVoice + 1;
};

}  // namespace bw
