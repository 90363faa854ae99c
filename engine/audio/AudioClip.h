#pragma once
// A sound asset: a WAV or OGG file under the assets folder, decoded once into 16-bit samples.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmSamples.h"
#include "engine/core/Asset.h"

namespace bw {

class AssetStore;

class AudioClip final : public Asset {
public:
    /// A clip from decoded samples (tests and tools); mono or stereo, at least one frame.
    explicit AudioClip(PcmSamples pcm);

    /// Loads a .wav or .ogg file (told apart by its first bytes, not its name).
    static std::shared_ptr<AudioClip> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                std::string& error);
    /// Decodes WAV or OGG bytes; nullptr and a one-line reason when they are neither or are damaged.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string& error);

    int Channels() const { return pcm_.channels; }
    int SampleRate() const { return pcm_.sampleRate; }
    /// Interleaved samples, Channels() per frame.
    const std::vector<std::int16_t>& Samples() const { return pcm_.samples; }
    std::size_t FrameCount() const { return pcm_.samples.size() / std::size_t(pcm_.channels); }
    /// Seconds the clip lasts at its own rate (pitch 1).
    double LengthSeconds() const { return double(FrameCount()) / pcm_.sampleRate; }

private:
    PcmSamples pcm_;
};

}  // namespace bw
