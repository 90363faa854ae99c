#pragma once
// A sound asset: a WAV or OGG file under the assets folder, as 16-bit samples. A WAV file is
// checked in full when it loads and its samples are converted the first time they are asked for
// (a device's first play of it): a headless run, which plays nothing aloud, never converts any.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmSamples.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Asset.h"

namespace bw {

class AssetStore;

class AudioClip final : public Asset {
public:
    /// A clip from decoded samples (tests and tools); mono or stereo, at least one frame.
    explicit AudioClip(PcmSamples pcm);
    /// A clip of a WAV file that ReadWavLayout took, its samples converted when first asked for.
    AudioClip(std::vector<std::uint8_t> wavFile, const WavLayout& layout);

    /// Loads a .wav or .ogg file (told apart by its first bytes, not its name).
    static std::shared_ptr<AudioClip> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                std::string& error);
    /// Reads WAV or OGG bytes; nullptr and a one-line reason when they are neither or are damaged.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string& error);

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    /// Interleaved samples, Channels() per frame.
    const std::vector<std::int16_t>& Samples() const;
    std::size_t FrameCount() const { return frames_; }
    /// Seconds the clip lasts at its own rate (pitch 1).
    double LengthSeconds() const { return double(FrameCount()) / sampleRate_; }

private:
    static std::shared_ptr<AudioClip> FromFile(std::vector<std::uint8_t> bytes, std::string& error);

    int channels_;
    int sampleRate_;
    std::size_t frames_;
    mutable PcmSamples pcm_;
    mutable std::vector<std::uint8_t> wavFile_;  // until the samples are first asked for
    WavLayout wavLayout_;
};

}  // namespace bw
