#pragma once
// A level's route seen from above, as a person at the keys reads the road: where a point is along
// it, how far it lies from it, and how fast the road is meant to be taken there.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"

namespace bw::game::test {

float HeadingDegrees(Vec3 direction);
/// Degrees brought into -180..180.
float Wrapped(float degrees);

struct LevelRoute {
    std::vector<Vec3> points;
    std::vector<float> speedsKmh;  // of the stretch from each point to the next

    struct Place {
        int stretch = 0;         // from points[stretch] to points[stretch + 1]
        float alongMetres = 0;   // from the route's start
        float offsetMetres = 0;  // sideways, ignoring height
    };

    /// The route of a copied level template (its "Route" child's way-points).
    static LevelRoute Of(const SceneObject& level);

    Place Nearest(Vec3 p) const;
    /// The point `metres` along the route from its start (its end beyond that).
    Vec3 At(float metres, int* stretch = nullptr) const;
    float AlongMetres(int point) const;
    float LengthMetres() const { return AlongMetres(int(points.size()) - 1); }
    /// The first bend: the first run of way-points where the route keeps turning one way, by at
    /// least 45 degrees in all (a kink onto the road is no bend). First and last way-point of it.
    std::optional<std::pair<int, int>> FirstBend() const;
};

}  // namespace bw::game::test
