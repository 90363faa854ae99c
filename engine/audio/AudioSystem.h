#pragma once
// The engine's audio: owns the device, the master volume and the mixer groups, moves the device's
// clock on at the start of each frame and hands every source's settings to it at the end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace bw {

class AudioSource;
class Engine;

enum class AudioOutput {
    Silent,    // the null device: headless runs and tests
    Speakers,  // the default output device, or silent (logged) when it cannot be opened
};

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    /// The engine's audio system; adds a silent one if the runner installed none.
    static AudioSystem& Of(Engine& engine);
    /// Adds the audio system with the asked output; once only, before anything plays. A second
    /// call logs a warning and returns the system already there.
    static AudioSystem& Install(Engine& engine, AudioOutput output);

    AudioDevice& Device() const { return *device_; }

    /// 0..1 over every source (the game's sound setting mutes with 0).
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

    /// Holds every voice that is playing (as a paused listener would) until unpaused, when those
    /// voices, and only those, go on from where they stood. Sounds started meanwhile still play.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// The group of that name, made (with no parameters) if there is none yet.
    AudioMixerGroup& AddGroup(std::string_view name);
    /// nullptr when no group has that name.
    AudioMixerGroup* FindGroup(std::string_view name) const;

    /// The gain rule: volume × master volume × the named group's volume factor (an empty or
    /// unknown group name adds nothing).
    float MixGain(float sourceVolume, std::string_view groupName) const;

    void BeginFrame(const Clock& clock) override;
    void Render(const Clock& clock) override;

private:
    friend class AudioSource;
    void Track(AudioSource& source);

    std::unique_ptr<AudioDevice> device_;
    float masterVolume_ = 1.0f;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // owned one by one: references stay valid
    std::vector<Handle<AudioSource>> voicedSources_;        // sources that hold a voice
    bool paused_ = false;
    std::vector<AudioVoiceId> heldVoices_;  // the voices SetPaused(true) paused
};

}  // namespace bw
