/*
 * Plays voices through OpenAL by mapping each voice id to a source and each clip's address to a
 * buffer that several voices can share. Open sets up the library, device and context before the
 * constructor runs. Play then finds or uploads the buffer, attaches it, applies the settings and
 * starts the source. A buffer cannot be deleted while a source uses it, so voices keep their clip
 * alive and Advance frees buffers whose clip has expired.
 */
#include "engine/audio/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Gain.h"
#include "engine/core/Log.h"

namespace bw {

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& error) {
    const OpenAlFunctions* al = OpenAlFunctions::Load(error);
    if (!al) return nullptr;
    ALCdevice* device = al->alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = al->alcCreateContext(device, nullptr);
    // A failure here undoes the earlier steps, newest first: the context if there is one, then the
    // device.
    if (!context || !al->alcMakeContextCurrent(context)) {
        if (context) al->alcDestroyContext(context);
        al->alcCloseDevice(device);
        error = "the audio output device refused a mixing context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(*al, device, context));
}

OpenAlDevice::OpenAlDevice(const OpenAlFunctions& al, ALCdevice* device, ALCcontext* context)
    : al_(al), device_(device), context_(context) {
    const ALCchar* name = al_.alcGetString(device_, ALC_DEVICE_SPECIFIER);
    // A std::string cannot be built from null, so a missing name gets a fixed one.
    name_ = name ? name : "OpenAL output";
}

OpenAlDevice::~OpenAlDevice() {
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, both
    // deletions need the current context, and the context must be released and destroyed before
    // its device closes.
    for (auto& [id, voice] : voices_) al_.alDeleteSources(1, &voice.source);
    for (auto& [clip, entry] : buffers_) al_.alDeleteBuffers(1, &entry.buffer);
    al_.alcMakeContextCurrent(nullptr);
    al_.alcDestroyContext(context_);
    al_.alcCloseDevice(device_);
}

AudioVoiceId OpenAlDevice::CreateVoice() {
    al_.alGetError();  // clears an earlier error, so the check below is about this call
    ALuint source = 0;
    al_.alGenSources(1, &source);
    // An output can run out of sources; the caller then gets kNoVoice and nothing is stored.
    if (al_.alGetError() != AL_NO_ERROR) return kNoVoice;
    // 2D for now: at the listener, no distance fall-off. Group boosts may take it above 1.
    al_.alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    al_.alSource3f(source, AL_POSITION, 0, 0, 0);
    al_.alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    al_.alSourcef(source, AL_MAX_GAIN, DecibelsToGain(kLoudestDecibels));
    const AudioVoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{source, nullptr});
    return id;
}

void OpenAlDevice::DestroyVoice(AudioVoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    al_.alSourceStop(it->second.source);
    al_.alDeleteSources(1, &it->second.source);
    voices_.erase(it);
}

ALuint OpenAlDevice::SourceOf(AudioVoiceId voice) const {
    auto it = voices_.find(voice);
    // 0 marks an unknown voice, so callers can test the result before touching OpenAL.
    return it == voices_.end() ? 0 : it->second.source;
}

ALuint OpenAlDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    // An expired entry is replaced here as well as in Advance, which may not have run since the
    // clip died.
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.buffer;
    if (it != buffers_.end()) {
        al_.alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    al_.alGetError();
    ALuint buffer = 0;
    al_.alGenBuffers(1, &buffer);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& samples = clip->Samples();
    al_.alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof(samples[0])),
                     clip->SampleRate());
    // One check covers generating and filling: OpenAL keeps the first error until it is read, so a
    // failed alGenBuffers shows up here too. Deleting buffer 0 is then allowed and does nothing.
    if (ALenum problem = al_.alGetError(); problem != AL_NO_ERROR) {
        Log::Error("audio: clip '" + clip->Path() + "' could not be handed to the output (OpenAL error " +
                   std::to_string(problem) + ")");
        al_.alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(clip.get(), ClipBuffer{clip, buffer});
    return buffer;
}

void OpenAlDevice::Play(AudioVoiceId voice, std::shared_ptr<const AudioClip> clip,
                        const VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !clip) return;
    // Fetched before the source is touched, so a clip that cannot be uploaded leaves the voice
    // playing what it had.
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return;
    Voice& v = it->second;
    // OpenAL rejects a new buffer on a source that is playing or paused, so it is stopped first.
    al_.alSourceStop(v.source);
    al_.alSourcei(v.source, AL_BUFFER, ALint(buffer));
    // Replaced after the new buffer is attached: dropping the old clip may expire it, and by then
    // its buffer has left this source.
    v.clip = std::move(clip);
    Apply(voice, settings);
    al_.alSourcePlay(v.source);
}

void OpenAlDevice::Apply(AudioVoiceId voice, const VoiceSettings& settings) {
    if (ALuint source = SourceOf(voice)) {
        al_.alSourcef(source, AL_GAIN, settings.gain);
        al_.alSourcef(source, AL_PITCH, settings.pitch);
        al_.alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenAlDevice::Stop(AudioVoiceId voice) {
    // Rewinding puts the source back in its initial state at offset 0, which State reports as
    // Stopped. The clip stays attached.
    if (ALuint source = SourceOf(voice)) al_.alSourceRewind(source);
}

void OpenAlDevice::Pause(AudioVoiceId voice) {
    if (State(voice) == VoiceState::Playing) al_.alSourcePause(SourceOf(voice));
}

void OpenAlDevice::Resume(AudioVoiceId voice) {
    // The check matters because alSourcePlay would restart a voice that already plays and start a
    // stopped one.
    if (State(voice) == VoiceState::Paused) al_.alSourcePlay(SourceOf(voice));
}

VoiceState OpenAlDevice::State(AudioVoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    al_.alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    if (state == AL_PAUSED) return VoiceState::Paused;
    // Covers AL_INITIAL too, so a fresh or rewound source counts as stopped.
    return VoiceState::Stopped;
}

double OpenAlDevice::PositionSeconds(AudioVoiceId voice) const {
    const ALuint source = SourceOf(voice);
    if (!source || State(voice) == VoiceState::Stopped) return 0.0;
    ALfloat seconds = 0;
    al_.alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlDevice::Advance(double) {
    DropBuffersOfGoneClips();
}

void OpenAlDevice::DropBuffersOfGoneClips() {
    // A gone clip is attached to no voice, since voices hold their clip; so its buffer is free.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            al_.alDeleteBuffers(1, &it->second.buffer);
            // erase returns the next entry, so the removed iterator is not used again.
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
