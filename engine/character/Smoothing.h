#pragma once
// Frame-rate independent smoothing for the cameras: each second closes the same share of the gap.
#include <cmath>

namespace bw {

/// Share (0..1) of the gap to close over `seconds` when `ratePerSecond` sets how fast it closes:
/// 1 - e^(-rate × seconds), so one frame of 2 dt closes as much as two of dt. A rate of 0 or less
/// (or not a number) closes the whole gap at once.
inline float SmoothingShare(float ratePerSecond, float seconds) {
    if (!(ratePerSecond > 0)) return 1.0f;
    if (!(seconds > 0)) return 0.0f;
    return 1.0f - std::exp(-ratePerSecond * seconds);
}

}  // namespace bw
