/*
 * Casts rays into a small fixed scene and checks the nearest hit: its object, distance, normal and
 * body. The table varies the start, direction, length and filter. Separate tests cover a ray
 * without a direction, and a static collider whose ancestors move or are taken away, where the ray
 * shows whether the world has followed.
 */
#include <optional>

#include "engine/core/Log.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace bw::test {
namespace {

struct RayCase {
    const char* name;
    Vec3 origin;
    Vec3 direction;
    float maxDistanceMetres;
    RayFilter filter;
    const char* hitObject;  // nullptr: a miss
    // Along the ray from its origin; not looked at when a miss is expected.
    float distanceMetres;
    const char* hitBody;  // the object of the body the hit collider moves with, or nullptr
};

// Ground with its top at y = 0; a trigger zone from y = 1 to 3 over the origin; a crate on layer 3
// at x = 5; a kinematic car at x = -5 whose collider sits on a child.
class Raycast : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    Raycast() {
        Ground();
        Box(Object("Zone", {0, 2, 0}), {2, 2, 2}, true);
        Box(Object("Crate", {5, 0.5f, 0})).SetLayer(3);
        SceneObject& car = Object("Car", {-5, 1, 0});
        Body(car, BodyMotion::Kinematic);
        // Placed in world space although it has a parent, so its top is at y = 1.5 and the ray
        // from y = 10 meets it after 8.5 m.
        Box(Object("Hull", {-5, 1, 0}, "Untagged", &car));
    }
};

TEST_P(Raycast, FindsTheNearestColliderTheFilterAllows) {
    const RayCase& c = GetParam();
    // No step has run since the scene was built, so the query itself must already see the new
    // colliders.
    std::optional<RayHit> hit = world.Raycast(c.origin, c.direction, c.maxDistanceMetres, c.filter);
    if (!c.hitObject) {
        // The streamed text is evaluated only when the check fails, so the hit is read only when
        // there is one.
        EXPECT_FALSE(hit.has_value()) << "hit " << hit->object->name;
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name, c.hitObject);
    // The hit names the object that carries the collider, "Hull", even where the body belongs to
    // its parent, "Car".
    EXPECT_EQ(&hit->collider->object(), hit->object.Get());
    EXPECT_NEAR(hit->distanceMetres, c.distanceMetres, 1e-3f);
    EXPECT_NEAR(Distance(hit->pointWorld, c.origin), c.distanceMetres, 1e-3f);
    // Holds for the whole table because each expected hit is on a level top face; a row that
    // strikes a side would need a normal of its own.
    EXPECT_NEAR(hit->normalWorld.y, 1, 1e-3f);
    if (c.hitBody) {
        ASSERT_TRUE(hit->body);
        EXPECT_EQ(hit->body->object().name, c.hitBody);
    } else {
        EXPECT_FALSE(hit->body);
    }
}

constexpr Vec3 kDown{0, -1, 0};
// Bit n of a mask admits layer n, so this leaves out the crate's layer and nothing else.
constexpr uint32_t kAllButLayer3 = ~(1u << 3);

// Distances are 10 minus the height of the top face: 10 for the ground, 7 for the zone, 9 for the
// crate and 8.5 for the hull. The ray of 9.5 m ends half a metre above the ground.
INSTANTIATE_TEST_SUITE_P(
    Table, Raycast,
    ::testing::Values(
        RayCase{"DownOntoTheGround", {2, 10, 0}, kDown, 100, {}, "Ground", 10, nullptr},
        RayCase{"TriggersStopRaysByDefault", {0, 10, 0}, kDown, 100, {}, "Zone", 7, nullptr},
        RayCase{"IgnoringTriggersReachesTheGround",
                {0, 10, 0},
                kDown,
                100,
                {.ignoreTriggers = true},
                "Ground",
                10,
                nullptr},
        RayCase{"TooShortToReach", {2, 10, 0}, kDown, 9.5f, {}, nullptr, 0, nullptr},
        RayCase{"MaskWithoutTheCratesLayer",
                {5, 10, 0},
                kDown,
                100,
                {.layerMask = kAllButLayer3},
                "Ground",
                10,
                nullptr},
        RayCase{
            "MaskOfTheCratesLayerAlone", {5, 10, 0}, kDown, 100, {.layerMask = 1u << 3}, "Crate", 9, nullptr},
        RayCase{"ColliderOfABodyOnAChild", {-5, 10, 0}, kDown, 100, {}, "Hull", 8.5f, "Car"},
        RayCase{"PointingAway", {2, 10, 0}, {0, 1, 0}, 100, {}, nullptr, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RaycastWithoutADirectionLogsAndMisses) {
    Ground();
    LogCapture log;
    // A zero vector cannot be normalised, so the call has to end as a logged miss, although there
    // is ground below the origin.
    EXPECT_FALSE(world.Raycast({0, 10, 0}, Vec3::Zero(), 100).has_value());
    EXPECT_TRUE(log.Contains("raycast needs"));
}

TEST_F(PhysicsTest, AStandingColliderFollowsWhenAParentAboveItMoves) {
    SceneObject& level = Object("Level", {0, 0, 0});
    SceneObject& piece = Object("Piece", {0, 0, 0}, "Untagged", &level);
    // Reaches 2 m to each side, so a move of 20 m takes it clear of the ray through the origin.
    Box(Object("Slab", {0, 0, 0}, "Untagged", &piece), {4, 1, 4});
    Step();
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100).has_value());

    level.transform().SetPosition({20, 0, 0});  // two levels up from the collider
    Step();
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100).has_value());
    EXPECT_TRUE(world.Raycast({20, 10, 0}, {0, -1, 0}, 100).has_value());

    // Its local position was zero all along; without the parent that now means the world origin,
    // so the slab jumps back by 20 m. The collider has to notice the change of parent itself.
    piece.SetParent(nullptr, false);  // back at the origin without a write to its own placement
    Step();
    EXPECT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 100).has_value());
}

}  // namespace
}  // namespace bw::test
