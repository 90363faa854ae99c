#pragma once
// A real encoder's Ogg Vorbis output, and copies of it whose stated format is bent.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "tests/support/CheckoutAssets.h"

namespace bw::test {

using OggBytes = std::vector<std::uint8_t>;

// 0.5 s of two tones, stereo, 22050 Hz.
inline OggBytes OggFixture() {
    const std::filesystem::path file = CheckoutTests() / "engine/audio/tone-stereo-half-second.ogg";
    std::ifstream in(file, std::ios::binary);
    OggBytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The cases index into the pages: a missing fixture must stop them, not crash them.
    if (bytes.size() < 64) throw std::runtime_error("no Ogg fixture at " + file.string());
    return bytes;
}

// The fixture with another sample rate in its identification header; the first page's checksum is
// made again so the page still reads as whole and only the rate is wrong. (The channel count cannot
// be bent this way: the setup header names the channels, and a mismatch is refused as damaged.)
inline OggBytes OggFixtureStating(std::uint32_t sampleRate) {
    OggBytes bytes = OggFixture();
    // Page header (27 bytes) and its one-entry segment table, then the packet: type, "vorbis",
    // version (4 bytes), channels (1), sample rate (4, little-endian).
    constexpr std::size_t kPacket = 28, kRate = kPacket + 12, kCrc = 22;
    for (int i = 0; i < 4; ++i) bytes[kRate + i] = std::uint8_t(sampleRate >> (8 * i));

    const std::size_t pageBytes = 27 + bytes[26] + bytes[27];  // one segment: header, table, packet
    for (int i = 0; i < 4; ++i) bytes[kCrc + i] = 0;
    std::uint32_t crc = 0;  // Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting at 0
    for (std::size_t at = 0; at < pageBytes; ++at) {
        crc ^= std::uint32_t(bytes[at]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) bytes[kCrc + i] = std::uint8_t(crc >> (8 * i));
    return bytes;
}

}  // namespace bw::test
