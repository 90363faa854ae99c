/*
 * Turns a level's way-points into a line of straight stretches and answers questions about places
 * and turns on it. Nearest works seen from above, with heights dropped, while At and AlongMetres
 * measure stretches with their height included.
 */
#include "tests/game/content/LevelRoute.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/vehicle/AiWaypointPath.h"

namespace bw::game::test {

namespace {
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
}

// With x first and z second, 0 degrees is +Z and 90 is +X; height plays no part.
float HeadingDegrees(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kDegreesPerRadian;
}

// The remainder is taken from the nearest multiple of 360, so 350 becomes -10 and -190 becomes
// 170.
float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

// Finds the route by its component, whatever the child is called. A level without one gives an
// empty route, so callers check the point count before using it.
LevelRoute LevelRoute::Of(const SceneObject& level) {
    LevelRoute route;
    for (const auto& child : level.Children())
        if (const AiWaypointPath* path = child->Get<AiWaypointPath>()) {
            path->CollectPositions(route.points);
            for (int i = 0; i < int(route.points.size()); ++i)
                route.speedsKmh.push_back(path->TargetSpeedKmh(i));
        }
    return route;
}

LevelRoute::Place LevelRoute::Nearest(Vec3 p) const {
    Place best{0, 0, 1e9f};
    float start = 0;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const Vec3 a{points[i].x, 0, points[i].z}, b{points[i + 1].x, 0, points[i + 1].z}, q{p.x, 0, p.z};
        const float length = (b - a).Length();
        // The share of the stretch at which p lies, clamped so the place stays between its ends; a
        // stretch of no length gives 0 instead of a division by zero. From (0, 0) to (0, 10) in x
        // and z, the point (3, 4) gives t = 40 / 100 = 0.4, so 4 m along and 3 m off.
        const float t = length > 0 ? std::clamp(Dot(q - a, b - a) / (length * length), 0.0f, 1.0f) : 0.0f;
        const float offset = (q - (a + (b - a) * t)).Length();
        if (offset < best.offsetMetres) best = {i, start + t * length, offset};
        start += length;
    }
    return best;
}

// Uses up whole stretches until the rest fits in one. With stretches of 10 m and 20 m, 15 m leaves
// 5 m for the second, a quarter of the way along it. The route must have at least one point.
Vec3 LevelRoute::At(float metres, int* stretch) const {
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        const float length = (points[i + 1] - points[i]).Length();
        if (metres <= length) {
            if (stretch) *stretch = i;
            return points[i] + (points[i + 1] - points[i]) * (metres / length);
        }
        metres -= length;
    }
    if (stretch) *stretch = int(points.size()) - 2;
    return points.back();
}

float LevelRoute::AlongMetres(int point) const {
    float metres = 0;
    for (int i = 0; i < point; ++i) metres += (points[i + 1] - points[i]).Length();
    return metres;
}

std::optional<std::pair<int, int>> LevelRoute::FirstBend() const {
    for (int i = 1; i + 1 < int(points.size()); ++i) {
        // The change of heading at way-point k, which needs a neighbour on both sides. Headings of
        // 10, 30 and 60 degrees turn by 20 and 30, 50 in all, so the bend runs from way-point 0 to
        // 3.
        auto turn = [&](int k) {
            return Wrapped(HeadingDegrees(points[k + 1] - points[k]) -
                           HeadingDegrees(points[k] - points[k - 1]));
        };
        if (std::fabs(turn(i)) < 3) continue;
        int last = i;
        float total = 0;
        while (last + 1 < int(points.size()) && std::fabs(turn(last)) >= 3 &&
               (turn(last) > 0) == (turn(i) > 0)) {
            total += turn(last);
            ++last;
        }
        if (std::fabs(total) >= 45) return std::pair{i - 1, last};
        i = last;
    }
    return std::nullopt;
}

}  // namespace bw::game::test
