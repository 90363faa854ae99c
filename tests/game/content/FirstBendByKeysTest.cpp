// A person at the keyboard takes the first bend of the first stunt level: the keys go in through
// the input layer, the first one switches the car to keyboard driving, and the car stays on the
// road from the start until past the bend. The bend, the road's speed and its width come from the
// level itself (its route and its deck), so the test follows the level wherever its start moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "tests/game/content/KeyboardPerson.h"
#include "tests/game/content/ShippedGameplay.h"

namespace bw::game::test {
namespace {

class FirstBendByKeys : public ShippedGameplay {
protected:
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
    const LevelRoute route = LevelRoute::Of(*game->lvl);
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
        const LevelRoute::Place place = route.Nearest(position);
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
