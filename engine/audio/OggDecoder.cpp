#include "engine/audio/OggDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

// Unlike the other stb headers this one carries its implementation unless told otherwise; the
// implementation is already in the shared stb library.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace bw {

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error) {
    if (!LooksLikeOgg(bytes)) {
        error = "not an Ogg file (no OggS page)";
        return false;
    }
    if (bytes.size() > std::size_t(INT_MAX)) {
        error = "the file is too large for a clip";
        return false;
    }
    int channels = 0, sampleRate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &sampleRate, &decoded);
    std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || !decoded) {
        error = "not a readable Ogg Vorbis stream (damaged or truncated)";
        return false;
    }
    if (channels != 1 && channels != 2) {
        error = std::to_string(channels) + " channels are not supported (only mono or stereo)";
        return false;
    }
    if (frames == 0 || sampleRate <= 0) {
        error = "the stream holds no samples";
        return false;
    }
    out.channels = channels;
    out.sampleRate = sampleRate;
    out.samples.assign(decoded, decoded + std::size_t(frames) * std::size_t(channels));
    return true;
}

}  // namespace bw
