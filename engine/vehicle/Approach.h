#pragma once
// Moving a value toward a goal by at most a given step, the shape every ramped input and smoothed
// angle of the vehicle module takes.
#include <algorithm>

namespace bw {

/// `current` moved toward `target` by at most `maxStep` (non-negative), never past it.
inline float MoveTowards(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}

}  // namespace bw
