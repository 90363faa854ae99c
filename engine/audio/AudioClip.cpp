/*
 * Turns the bytes of a sound file into a clip by one of two routes, chosen from the bytes
 * themselves. WAV bytes are checked and kept as they are until Samples first converts them, while
 * OGG bytes are decoded at once. Both loading functions end in FromFile, which returns null with a
 * reason when a check or the decoding fails.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

#include "engine/audio/OggDecoder.h"
#include "engine/core/AssetStore.h"

namespace bw {

AudioClip::AudioClip(PcmSamples pcm)
    : channels_(pcm.channels),
      sampleRate_(pcm.sampleRate),
      frames_(pcm.channels > 0 ? pcm.samples.size() / std::size_t(pcm.channels) : 0),
      pcm_(std::move(pcm)) {
    assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
    assert(sampleRate_ > 0 && "a clip needs a sample rate");
    assert(frames_ >= 1 && "a clip holds at least one frame");
}

AudioClip::AudioClip(std::vector<std::uint8_t> wavFile, const WavLayout& layout)
    : channels_(layout.channels),
      sampleRate_(layout.sampleRate),
      frames_(layout.FrameCount()),
      wavFile_(std::move(wavFile)),
      wavLayout_(layout) {
    assert(frames_ >= 1 && "ReadWavLayout takes no file without a frame");
}

const std::vector<std::int16_t>& AudioClip::Samples() const {
    // Bytes still held mean not yet converted, so emptying them makes later calls return the same
    // samples straight away. This const call changes members without a lock, so the first one must
    // not overlap another.
    if (!wavFile_.empty()) {
        ConvertWavSamples(wavFile_, wavLayout_, pcm_);
        wavFile_ = {};
    }
    return pcm_.samples;
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                                std::string& error) {
    std::vector<unsigned char> bytes;
    if (!AssetStore::ReadBytes(file, bytes, error)) return nullptr;
    return FromFile(std::move(bytes), error);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    return FromFile({bytes.begin(), bytes.end()}, error);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::vector<std::uint8_t> bytes, std::string& error) {
    if (LooksLikeWav(bytes)) {
        WavLayout layout;
        if (!ReadWavLayout(bytes, layout, error)) return nullptr;
        return std::make_shared<AudioClip>(std::move(bytes), layout);
    }
    if (!LooksLikeOgg(bytes)) {
        error = "not a WAV or OGG file";
        return nullptr;
    }
    PcmSamples pcm;
    if (!DecodeOgg(bytes, pcm, error)) return nullptr;
    return std::make_shared<AudioClip>(std::move(pcm));
}

}  // namespace bw
