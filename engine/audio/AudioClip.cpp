#include "engine/audio/AudioClip.h"

#include <cassert>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/AssetStore.h"

namespace bw {

AudioClip::AudioClip(PcmSamples pcm) : pcm_(std::move(pcm)) {
    assert((pcm_.channels == 1 || pcm_.channels == 2) && "a clip is mono or stereo");
    assert(pcm_.sampleRate > 0 && "a clip needs a sample rate");
    assert(pcm_.samples.size() >= std::size_t(pcm_.channels) && "a clip holds at least one frame");
}

std::shared_ptr<AudioClip> AudioClip::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                                std::string& error) {
    std::vector<unsigned char> bytes;
    if (!AssetStore::ReadBytes(file, bytes, error)) return nullptr;
    return Decode(bytes, error);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    PcmSamples pcm;
    bool decoded = false;
    if (LooksLikeWav(bytes)) {
        decoded = DecodeWav(bytes, pcm, error);
    } else if (LooksLikeOgg(bytes)) {
        decoded = DecodeOgg(bytes, pcm, error);
    } else {
        error = "not a WAV or OGG file";
    }
    return decoded ? std::make_shared<AudioClip>(std::move(pcm)) : nullptr;
}

}  // namespace bw
