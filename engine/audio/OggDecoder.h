#pragma once
// Reads Ogg Vorbis files, mono or stereo, decoded in full at load (clips are short).
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmSamples.h"

namespace bw {

/// True when the bytes start with an Ogg page.
bool LooksLikeOgg(std::span<const std::uint8_t> bytes);

/// Fills `out` and returns true; otherwise false with the reason in `error`.
bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error);

}  // namespace bw
