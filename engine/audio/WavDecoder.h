#pragma once
// Reads RIFF/WAVE files of uncompressed PCM: 8-bit (unsigned) or 16-bit samples, mono or stereo,
// any sample rate. Anything else is refused with a one-line reason.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace bw {

/// True when the bytes start with a RIFF/WAVE header.
bool LooksLikeWav(std::span<const std::uint8_t> bytes);

/// Fills `out` and returns true; otherwise false with the reason in `error`.
bool DecodeWav(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error);

}  // namespace bw
