#pragma once
// An engine's torque curve: points of (rpm, newton-metres) joined by straight lines, flat beyond
// the first and last point.
#include <string>
#include <vector>

#include "engine/core/math/Vec2.h"

namespace bw {

class TorqueCurve {
public:
    /// Torque in N·m at `rpm`; 0 for an empty curve.
    static float TorqueAt(const std::vector<Vec2>& points, float rpm);
    /// Why the points make no usable curve (fewer than one point, rpm not rising, a negative
    /// torque), or empty when they do.
    static std::string Problem(const std::vector<Vec2>& points);
};

}  // namespace bw
