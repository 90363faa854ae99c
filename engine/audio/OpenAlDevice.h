#pragma once
// Real sound through OpenAL Soft: one OpenAL source per voice, one buffer per clip (uploaded on
// first play, freed once the clip is gone). Every voice is 2D: listener-relative at the origin.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/OpenAlFunctions.h"

namespace bw {

class OpenAlDevice final : public AudioDevice {
public:
    /// Opens the default output; nullptr and the reason when there is none (no sound card or
    /// sound server, or OpenAL cannot be loaded; ALSOFT_DRIVERS=null gives a silent output that
    /// still mixes).
    static std::unique_ptr<OpenAlDevice> Open(std::string& error);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    std::string Name() const override { return name_; }
    bool MakesSound() const override { return true; }

    AudioVoiceId CreateVoice() override;
    void DestroyVoice(AudioVoiceId voice) override;

    void Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
              const VoiceSettings& settings) override;
    void Apply(AudioVoiceId voice, const VoiceSettings& settings) override;
    void Stop(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;

    VoiceState State(AudioVoiceId voice) const override;
    double PositionSeconds(AudioVoiceId voice) const override;

    /// OpenAL plays on its own clock; this only frees the buffers of clips that are gone.
    void Advance(double realSeconds) override;

private:
    OpenAlDevice(const OpenAlFunctions& al, ALCdevice* device, ALCcontext* context);

    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // keeps its buffer's clip alive while attached
    };
    struct ClipBuffer {
        std::weak_ptr<const AudioClip> clip;  // expired: the address may be reused, the buffer is stale
        ALuint buffer = 0;
    };
    ALuint SourceOf(AudioVoiceId voice) const;
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void DropBuffersOfGoneClips();

    const OpenAlFunctions& al_;
    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    std::unordered_map<AudioVoiceId, Voice> voices_;
    std::map<const AudioClip*, ClipBuffer> buffers_;
    AudioVoiceId nextVoice_ = kNoVoice + 1;
};

}  // namespace bw
