// A person at the keyboard takes the first bend of the first stunt level: the keys go in through
// the input layer, the first one switches the car to keyboard driving, and the car stays on the
// road from the start until past the bend. The bend, the road's speed and its width come from the
// level itself (its route and its deck), so the test follows the level wherever its start moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"
#include "tests/game/content/ShippedGameplay.h"

namespace bw::game::test {
namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

float HeadingDegrees(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kDegreesPerRadian;
}

float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

/// The level's route seen from above: where a point is along it and how far it lies from it.
struct Route {
    std::vector<Vec3> points;
    std::vector<float> speedsKmh;  // of the stretch from each point to the next

    struct Place {
        int stretch = 0;         // from points[stretch] to points[stretch + 1]
        float alongMetres = 0;   // from the route's start
        float offsetMetres = 0;  // sideways, ignoring height
    };

    Place Nearest(Vec3 p) const {
        Place best{0, 0, 1e9f};
        float start = 0;
        for (int i = 0; i + 1 < int(points.size()); ++i) {
            const Vec3 a{points[i].x, 0, points[i].z}, b{points[i + 1].x, 0, points[i + 1].z}, q{p.x, 0, p.z};
            const float length = (b - a).Length();
            const float t = length > 0 ? std::clamp(Dot(q - a, b - a) / (length * length), 0.0f, 1.0f) : 0.0f;
            const float offset = (q - (a + (b - a) * t)).Length();
            if (offset < best.offsetMetres) best = {i, start + t * length, offset};
            start += length;
        }
        return best;
    }

    /// The point `metres` along the route from its start (its end beyond that).
    Vec3 At(float metres, int* stretch = nullptr) const {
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

    float AlongMetres(int point) const {
        float metres = 0;
        for (int i = 0; i < point; ++i) metres += (points[i + 1] - points[i]).Length();
        return metres;
    }

    /// The first bend: the first run of way-points where the route keeps turning one way, by at
    /// least 45 degrees in all (a kink onto the road is no bend). First and last way-point of it.
    std::optional<std::pair<int, int>> FirstBend() const {
        for (int i = 1; i + 1 < int(points.size()); ++i) {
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
};

/// A person at the keys. Ten times a second they look at the road a little way ahead and hold the
/// arrow that turns the car toward it, letting go once the car points there; they hold the gas
/// while slower than the road's speed over the next two seconds, and brake when above it.
class KeyboardPerson {
public:
    KeyboardPerson(ScriptedInput& keys, const Route& route) : keys_(keys), route_(route) {}

    void Look(const VehicleController& car) {
        const Vec3 position = car.transform().Position();
        const float speedKmh = car.ForwardSpeedKmh();
        const float along = route_.Nearest(position).alongMetres;
        const Vec3 aim = route_.At(along + 8 + speedKmh / 3.6f * 0.5f);
        const float error =
            Wrapped(HeadingDegrees(aim - position) - HeadingDegrees(car.transform().Forward()));
        Hold(Key::RightArrow, error > 2);
        Hold(Key::LeftArrow, error < -2);
        // The slowest stretch within two seconds ahead sets the speed.
        float roadKmh = 1e9f;
        for (float ahead = 0; ahead <= std::max(20.0f, speedKmh / 3.6f * 2); ahead += 5) {
            int stretch = 0;
            route_.At(along + ahead, &stretch);
            roadKmh = std::min(roadKmh, route_.speedsKmh[size_t(stretch)]);
        }
        Hold(Key::UpArrow, speedKmh < roadKmh);
        Hold(Key::DownArrow, speedKmh > roadKmh + 5);
    }

private:
    void Hold(Key key, bool held) {
        if (held == held_.contains(key)) return;
        if (held) {
            keys_.PressKey(key);
            held_.insert(key);
        } else {
            keys_.ReleaseKey(key);
            held_.erase(key);
        }
    }

    ScriptedInput& keys_;
    const Route& route_;
    std::set<Key> held_;
};

class FirstBendByKeys : public ShippedGameplay {
protected:
    Route ReadRoute(const SceneObject& level) {
        Route route;
        for (const auto& child : level.Children())
            if (const AiWaypointPath* path = child->Get<AiWaypointPath>()) {
                path->CollectPositions(route.points);
                for (int i = 0; i < int(route.points.size()); ++i)
                    route.speedsKmh.push_back(path->TargetSpeedKmh(i));
            }
        return route;
    }

    /// How far the deck named "Road" reaches either side of `point` across `direction`, by rays
    /// cast straight down: the smaller of the two sides.
    float RoadHalfWidth(Vec3 point, Vec3 direction) {
        const Vec3 across = Vec3{direction.z, 0, -direction.x}.Normalized();
        PhysicsWorld& physics = PhysicsWorld::Of(engine);
        RayFilter solid;
        solid.ignoreTriggers = true;
        auto onRoad = [&](float offset) {
            const auto hit = physics.Raycast(point + across * offset + Vec3{0, 3, 0}, {0, -1, 0}, 6, solid);
            return hit && hit->object && hit->object->name == "Road";
        };
        float reach[2] = {0, 0};
        for (int side = 0; side < 2; ++side)
            while (reach[side] < 20 && onRoad((side ? -1 : 1) * (reach[side] + 0.25f))) reach[side] += 0.25f;
        return std::min(reach[0], reach[1]);
    }
};

TEST_F(FirstBendByKeys, APersonHoldingTheArrowKeysStaysOnTheRoadThroughIt) {
    GameManager* game = StartLevel();
    ASSERT_TRUE(game && game->lvl);
    const Route route = ReadRoute(*game->lvl);
    ASSERT_GE(route.points.size(), 3u) << "the level has a route";
    const auto bend = route.FirstBend();
    ASSERT_TRUE(bend) << "the route has a bend";
    const int middle = (bend->first + bend->second) / 2;
    const float halfWidth =
        RoadHalfWidth(route.points[middle], route.points[middle + 1] - route.points[middle]);
    ASSERT_GT(halfWidth, 2) << "the road's deck lies under the route at the bend";
    const float carHalfWidth = 1;  // the widest car's body reaches about this far from its middle
    const float past = route.AlongMetres(bend->second) + 20;
    const float bendKmh = route.speedsKmh[size_t(middle)];

    VehicleController& car = *game->carControl;
    KeyboardPerson person(script, route);
    float worstOffset = 0, slowest = 1e9f;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame % 6 == 0) person.Look(car);
        Frame();
        const Vec3 position = car.transform().Position();
        const Route::Place place = route.Nearest(position);
        worstOffset = std::max(worstOffset, place.offsetMetres);
        if (place.stretch >= bend->first && place.stretch < bend->second)
            slowest = std::min(slowest, car.ForwardSpeedKmh());
        ASSERT_LT(place.offsetMetres, halfWidth - carHalfWidth)
            << "off the road " << place.alongMetres << " m along the route, at (" << position.x << ", "
            << position.y << ", " << position.z << ")";
        ASSERT_GT(position.y, route.points[size_t(place.stretch)].y - 2) << "fell off the deck";
        if (place.alongMetres > past) break;
    }
    EXPECT_GT(route.Nearest(car.transform().Position()).alongMetres, past) << "the person got past the bend";
    EXPECT_GT(slowest, bendKmh * 0.7f)
        << "taken at about the road's speed there (" << bendKmh << " km/h), not crawled";
    RecordProperty("roadHalfWidthMetres", std::to_string(halfWidth));
    RecordProperty("worstOffsetMetres", std::to_string(worstOffset));
}

}  // namespace
}  // namespace bw::game::test
