#pragma once
// A behaviour that plays a clip. It plays only while enabled and its object active: becoming
// inactive, disabled or destroyed stops it (rewound to the start); becoming active again plays it
// from the start when playOnActivation is set. Sound is 2D for now: the object's position is not
// used yet (it stays readable through transform() for when sound gets a place in the world).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw {

class AudioSystem;

class AudioSource final : public Behaviour {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 16.0f;

    std::shared_ptr<AudioClip> clip;  // what Play plays; null plays nothing
    float volume = 1.0f;              // 0..1, before the master volume and the mixer group
    float pitch = 1.0f;               // play rate: 2 is twice as fast and an octave up (kMinPitch..kMaxPitch)
    bool loop = false;                // starts over at the end instead of stopping
    bool playOnActivation = true;     // plays from the start each time it becomes active
    std::string mixerGroup;           // name of an AudioMixerGroup of the audio system; empty for none

    static void Describe(FieldTable<AudioSource>& t) {
        t.Field("clip", &AudioSource::clip);
        t.Field("volume", &AudioSource::volume);
        t.Field("pitch", &AudioSource::pitch);
        t.Field("loop", &AudioSource::loop);
        t.Field("playOnActivation", &AudioSource::playOnActivation);
        t.Field("mixerGroup", &AudioSource::mixerGroup);
        t.Method("Play", &AudioSource::Play);
        t.Method("Stop", &AudioSource::Stop);
    }

    /// Plays the clip from its start (again, if it was playing). Logged and ignored while the
    /// source is inactive or has no clip.
    void Play();
    /// Stops and rewinds to the start.
    void Stop();
    /// Holds a playing clip where it is; Resume goes on from there.
    void Pause();
    void Resume();

    /// True from Play until the clip ends (never, when looping) or it is stopped; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into the clip (pitch 2 moves it 2 s per second); 0 when stopped.
    float TimeSeconds() const;
    /// What the output gets: volume × master volume × the mixer group's factor.
    float EffectiveGain() const;
    /// The device voice it plays on; kNoVoice until it first plays.
    AudioVoiceId Voice() const { return voice_; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    friend class AudioSystem;
    bool HasVoice() const { return voice_ != kNoVoice; }
    bool AcquireVoice();
    VoiceSettings CurrentSettings() const;
    void SendSettings();
    std::string Label() const;

    AudioSystem* system_ = nullptr;  // set with the voice; the system outlives every callback
    AudioVoiceId voice_ = kNoVoice;
    bool warnedUnknownGroup_ = false;
};

}  // namespace bw
