// The WAV decoder behind most sound clips: any bytes decode or are refused with a reason.
#include <span>

#include "engine/audio/WavDecoder.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bw::PcmSamples pcm;
    std::string error;
    bw::DecodeWav(std::span<const std::uint8_t>(data, size), pcm, error);
    return 0;
}
