#pragma once
// Reads Ogg Vorbis files, mono or stereo, decoded in full at load (clips are short).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace bw {

/// What a clip may be at most; streams past it are refused before or while decoding, so a damaged
/// or hostile file cannot make the game decode for minutes or fill memory. No game sound comes near.
struct OggLimits {
    std::size_t maxFileBytes = 16 * 1024 * 1024;  // about 14 minutes at a generous 160 kbit/s
    double maxSeconds = 10 * 60;                  // of sound; the longest game sound lasts seconds
    int minSampleRate = 8000;                     // Hz
    int maxSampleRate = 192000;                   // Hz
};

/// True when the bytes start with an Ogg page.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

/// Fills `out` and returns true; otherwise false with the reason in `error`.
bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error,
               const OggLimits& limits = {});

}  // namespace bw
