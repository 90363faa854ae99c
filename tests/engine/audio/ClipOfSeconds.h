#pragma once
// A silent mono clip of an exact length, for tests that only care about timing.
#include <cmath>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace bw::test {

inline std::shared_ptr<AudioClip> ClipOfSeconds(double seconds, int sampleRate = 1000) {
    PcmSamples pcm;
    pcm.channels = 1;
    pcm.sampleRate = sampleRate;
    pcm.samples.resize(std::size_t(std::lround(seconds * sampleRate)));
    return std::make_shared<AudioClip>(std::move(pcm));
}

}  // namespace bw::test
