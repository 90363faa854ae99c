/*
 * Reads torque from a list of points by linear interpolation, and checks such a list for the
 * rising rpm that the reading relies on.
 */
#include "engine/vehicle/TorqueCurve.h"

#include <cmath>

namespace bw {

float TorqueCurve::TorqueAt(const std::vector<Vec2>& points, float rpm) {
    if (points.empty()) return 0;
    if (rpm <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i];
        // From (1000, 100) to (3000, 200), 1500 rpm gives 100 + 100 * 500 / 2000 = 125. Strictly
        // rising rpm keeps the divisor above 0.
        if (rpm <= b.x) return a.y + (b.y - a.y) * (rpm - a.x) / (b.x - a.x);
    }
    return points.back().y;
}

std::string TorqueCurve::Problem(const std::vector<Vec2>& points) {
    if (points.empty()) return "it has no points";
    for (size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y) || points[i].y < 0)
            return "point " + std::to_string(i) + " needs a finite rpm and a torque of 0 N·m or more";
        if (i > 0 && points[i].x <= points[i - 1].x)
            return "point " + std::to_string(i) + " must lie at a higher rpm than the one before";
    }
    return {};
}

}  // namespace bw
