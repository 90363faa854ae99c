#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Gain.h"
#include "engine/core/Log.h"

namespace bw {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio output device refused a mixing context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    name_ = name ? name : "OpenAL output";
}

OpenAlDevice::~OpenAlDevice() {
    for (auto& [id, voice] : voices_) alDeleteSources(1, &voice.source);
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

AudioVoiceId OpenAlDevice::CreateVoice() {
    alGetError();  // clears an earlier error, so the check below is about this call
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return kNoVoice;
    // 2D for now: at the listener, no distance fall-off. Group boosts may take it above 1.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source, AL_MAX_GAIN, DecibelsToGain(kLoudestDecibels));
    const AudioVoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{source, nullptr});
    return id;
}

void OpenAlDevice::DestroyVoice(AudioVoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

ALuint OpenAlDevice::SourceOf(AudioVoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.source;
}

ALuint OpenAlDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.buffer;
    if (it != buffers_.end()) {
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& samples = clip->Samples();
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof(samples[0])),
                 clip->SampleRate());
    if (ALenum problem = alGetError(); problem != AL_NO_ERROR) {
        Log::Error("audio: clip '" + clip->Path() + "' could not be handed to the output (OpenAL error " +
                   std::to_string(problem) + ")");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip.get(), ClipBuffer{clip, buffer});
    return buffer;
}

void OpenAlDevice::Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
                        const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) return;
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return;
    Voice& v = it->second;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, ALint(buffer));
    v.clip = std::move(clip);
    Apply(voice, settings);
    alSourcePlay(v.source);
}

void OpenAlDevice::Apply(AudioVoiceId voice, const VoiceSettings& settings) {
    if (ALuint source = SourceOf(voice)) {
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlDevice::Stop(AudioVoiceId voice) {
    if (ALuint source = SourceOf(voice)) alSourceRewind(source);
}

void OpenAlDevice::Pause(AudioVoiceId voice) {
    if (State(voice) == VoiceState::Playing) alSourcePause(SourceOf(voice));
}

void OpenAlDevice::Resume(AudioVoiceId voice) {
    if (State(voice) == VoiceState::Paused) alSourcePlay(SourceOf(voice));
}

VoiceState OpenAlDevice::State(AudioVoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    return VoiceState::Stopped;
}

double OpenAlDevice::PositionSeconds(AudioVoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source || State(voice) == VoiceState::Stopped) return 0.0;
    ALfloat seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlDevice::Advance(double) {
    DropBuffersOfGoneClips();
}

void OpenAlDevice::DropBuffersOfGoneClips() {
    // A gone clip is attached to no voice, since voices hold their clip; so its buffer is free.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
