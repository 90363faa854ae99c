#pragma once
// The gain rule in one place: a source's gain is its volume × the master volume × its mixer
// group's factor, where each volume parameter of the group contributes 10^(dB/20).
#include <algorithm>
#include <cmath>

namespace bw {

/// At or below this a volume parameter is silence (exactly 0, not a faint 1e-4).
constexpr float kSilenceDecibels = -80.0f;
/// The loudest a volume parameter may boost (10x).
constexpr float kLoudestDecibels = 20.0f;

/// 10^(dB/20): 0 dB is 1, -6 dB about 0.5, +20 dB is 10; kSilenceDecibels or below is 0.
inline float DecibelsToGain(float decibels) {
    return decibels <= kSilenceDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

/// A volume clamped to 0..1; a value that is not a number counts as silence.
inline float ClampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

inline float MixGain(float sourceVolume, float masterVolume, float groupFactor) {
    return ClampVolume(sourceVolume) * ClampVolume(masterVolume) * groupFactor;
}

}  // namespace bw
