#pragma once
// Ogg Vorbis streams made in the test itself, for the formats no fixture file has (libvorbisenc).
#include <cstdint>
#include <vector>

namespace bw::test {

/// A quiet tone of `seconds` on every channel, as one logical stream with the given serial number
/// (two streams of different serials appended make a chained file).
std::vector<std::uint8_t> EncodeOggTone(int channels, int sampleRate, double seconds, int serial = 1);

}  // namespace bw::test
