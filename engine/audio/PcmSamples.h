#pragma once
// Decoded sound as the devices take it: interleaved signed 16-bit samples.
#include <cstdint>
#include <vector>

namespace bw {

struct PcmSamples {
    std::vector<std::int16_t> samples;  // interleaved frames; for stereo the left sample comes first
    int channels = 0;                   // 1 (mono) or 2 (stereo)
    int sampleRate = 0;                 // frames per second
};

}  // namespace bw
