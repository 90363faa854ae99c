#pragma once
// Reads RIFF/WAVE files of uncompressed PCM: 8-bit (unsigned) or 16-bit samples, mono or stereo,
// any sample rate. Anything else is refused with a one-line reason.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace bw {

/// Where a file's samples sit and how they are stored.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;       // 8 or 16
    std::size_t dataOffset = 0;  // the data chunk's body, in bytes from the file's start
    std::size_t dataBytes = 0;   // a whole number of frames, at least one
    std::size_t FrameCount() const { return dataBytes / std::size_t(channels * bitsPerSample / 8); }
};

/// True when the bytes start with a RIFF/WAVE header.
bool LooksLikeWav(std::span<const std::uint8_t> bytes);

/// Checks the whole file, everything that can refuse it, and finds its samples; otherwise false
/// with the reason in `error`.
bool ReadWavLayout(std::span<const std::uint8_t> bytes, WavLayout& out, std::string& error);
/// The samples of a file that ReadWavLayout took, as 16-bit ones; this step cannot fail.
void ConvertWavSamples(std::span<const std::uint8_t> bytes, const WavLayout& layout, PcmSamples& out);

/// Fills `out` and returns true; otherwise false with the reason in `error`.
bool DecodeWav(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error);

}  // namespace bw
