#pragma once
// Where sound goes. A device plays clips on voices (one per playing source) and is told each
// voice's final gain, pitch and loop flag; it knows nothing of sources, groups or volumes.
// Two forms: OpenAlDevice (real output) and NullAudioDevice (headless, keeps time only).
#include <cstdint>
#include <memory>
#include <string>

namespace bw {

class AudioClip;

using AudioVoiceId = std::uint32_t;
constexpr AudioVoiceId kNoVoice = 0;

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
    float gain = 1.0f;   // linear, with volume, master volume and mixer group already applied
    float pitch = 1.0f;  // play rate, > 0: 2 plays twice as fast (and an octave up)
    bool loop = false;   // starts over at the end instead of stopping
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// For logs: "null" or the name of the output.
    virtual std::string Name() const = 0;
    /// False for the null device: nothing is heard.
    virtual bool MakesSound() const = 0;

    /// A fresh stopped voice, or kNoVoice when the device has none left.
    virtual AudioVoiceId CreateVoice() = 0;
    virtual void DestroyVoice(AudioVoiceId voice) = 0;

    /// Plays `clip` on the voice from its start, replacing whatever the voice played.
    virtual void Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
                      const VoiceSettings& settings) = 0;
    /// Changes gain, pitch and loop of a voice, playing or not.
    virtual void Apply(AudioVoiceId voice, const VoiceSettings& settings) = 0;
    /// Stops and rewinds to the start.
    virtual void Stop(AudioVoiceId voice) = 0;
    /// Holds a playing voice where it is.
    virtual void Pause(AudioVoiceId voice) = 0;
    /// Goes on from where a paused voice was held; other voices are left as they are.
    virtual void Resume(AudioVoiceId voice) = 0;

    /// Stopped for unknown voices.
    virtual VoiceState State(AudioVoiceId voice) const = 0;
    /// Seconds into the clip, on the clip's own time line (pitch 2 moves it 2 s per real second).
    virtual double PositionSeconds(AudioVoiceId voice) const = 0;

    /// Once per frame, with the real seconds since the previous frame.
    virtual void Advance(double realSeconds) = 0;
};

}  // namespace bw
