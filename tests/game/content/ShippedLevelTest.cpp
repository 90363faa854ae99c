/*
 * Checks each shipped level against what the gameplay scene and the cars rely on: the start deck,
 * the route, the trigger volumes, the finish and the sea. A test copies one level into its engine,
 * runs a frame so that the colliders can be hit, then inspects objects directly or casts rays; no
 * car is driven. Level() makes that copy on first use, and the helpers that search the level go
 * through it, but GroundHeight does not, so a test must have called Level() before its first ray.
 * The parking tests share the fixture and run on the parking list only.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "game/cameras/CameraLookAt.h"
#include "game/gameplay/LevelScript.h"
#include "game/track/AutoSteerTrigger.h"
#include "game/track/CoinsCollection.h"
#include "game/track/FinishPointTrigger.h"
#include "game/track/FlipTrigger.h"
#include "game/track/MaxSpeedLimit.h"
#include "game/track/MoveTowardPositionTrigger.h"
#include "game/track/NOSCylinder.h"
#include "game/track/SeaSurfaceTrigger.h"
#include "game/track/VelocityDirectionTrigger.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

// The contract with the gameplay scene: the start deck's top is at y = 10 over x -12..12,
// z -10..25, and the player's car starts at (7.5, 10.6, 0).
constexpr float kDeckTop = 10;
// The height is 0.6 m over kDeckTop, the same clearance the save points are held to.
constexpr Vec3 kPlayerSpawn{7.5f, 10.6f, 0};
// Objects with these tags count as volumes even when they carry no TriggerListener.
const char* const kVolumeTags[] = {"AutoBoost", "SavePoint", "ResetCar", "hurdels"};

// gtest builds a new fixture for each pairing of test and level, so what one test does to its copy
// cannot reach another.
class ShippedLevelCopy : public ContentTest, public ::testing::WithParamInterface<ShippedLevel> {
protected:
    // Later calls return the same copy without running another frame, so helpers can call this
    // freely.
    SceneObject& Level() {
        if (!level_) {
            std::string error;
            level_ = Copy(GetParam().path, error);
            EXPECT_TRUE(level_) << GetParam().path << ": " << error;
            engine.RunFrame(Clock::kHeadlessFrameSeconds);  // the colliders join the world
        }
        return *level_;
    }
    /// Where a ray straight down from high above (x, z) meets solid ground.
    std::optional<float> GroundHeight(float x, float z, float fromY = 60) {
        // The ray covers 200 m, from y = 60 down to -140 by default. Pass a lower fromY where
        // something may span the road, or the upper surface is reported instead of the road.
        auto hit = PhysicsWorld::Of(engine).Raycast({x, fromY, z}, {0, -1, 0}, 200,
                                                    RayFilter{RayFilter::kAllLayers, true});
        // A miss gives nullopt, meaning nothing solid below. The optional is spelled out because a
        // float and nullopt have no common type for the conditional.
        return hit ? std::optional<float>(hit->pointWorld.y) : std::nullopt;
    }
    template <class T>
    std::vector<T*> All() {
        return Level().GetAllInChildren<T>(true);
    }
    /// Whether `world` lies inside the box trigger on `o`.
    static bool InsideBox(SceneObject& o, Vec3 world) {
        // The point is taken into the object's own space, so a turned box is measured along its
        // own axes. With centre (0, 2, 0) and size (10, 4, 10), local point (4, 0.6, -5) becomes
        // (4, -1.4, -5) against halves (5, 2, 5) and is inside, since the faces count. Without a
        // BoxCollider the answer is false.
        auto* box = o.Get<BoxCollider>();
        if (!box) return false;
        const Vec3 local = o.transform().InverseTransformPoint(world) - box->Centre();
        const Vec3 half = box->SizeMetres() / 2;
        return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
    }
    // Needs a "Route" child with an AiWaypointPath; the start-deck test is the one that asserts
    // both exist.
    std::vector<Vec3> RoutePoints() {
        std::vector<Vec3> points;
        Level().FindChild("Route")->Get<AiWaypointPath>()->CollectPositions(points);
        return points;
    }
    // The result is empty when no object has the tag, so a loop over it demands nothing of such a
    // level; a tag that is required needs its own check.
    std::vector<SceneObject*> Tagged(const std::string& tag) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : Everything())
            if (o->tag == tag) out.push_back(o);
        return out;
    }
    std::vector<SceneObject*> Everything() {
        std::vector<SceneObject*> out;
        Collect(Level(), out);
        return out;
    }

private:
    // Walks depth first, parent before children, starting with the root itself, and does not look
    // at whether an object is active.
    static void Collect(SceneObject& o, std::vector<SceneObject*>& out) {
        out.push_back(&o);
        for (const auto& child : o.Children()) Collect(*child, out);
    }
    SceneObject* level_ = nullptr;
};

TEST_P(ShippedLevelCopy, StartsOnTheStartDeckWithItsRouteFromThePlayersCar) {
    SceneObject& level = Level();
    EXPECT_EQ(level.transform().Position(), Vec3{});
    LevelScript* script = level.Get<LevelScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->startPoint);
    EXPECT_LT(Distance(script->startPoint->Position(), kPlayerSpawn), 0.01f);

    // The outer samples lie 0.1 m inside the deck's edges and the inner x values are the four
    // parking places, which makes 18 rays. A hole or a step at one of them fails the test.
    for (float x : {-11.9f, -7.5f, -2.5f, 2.5f, 7.5f, 11.9f})
        for (float z : {-9.9f, 0.0f, 24.9f}) {
            const std::optional<float> ground = GroundHeight(x, z, 30);
            ASSERT_TRUE(ground) << "no deck under (" << x << ", " << z << ")";
            EXPECT_NEAR(*ground, kDeckTop, 0.01) << "at (" << x << ", " << z << ")";
        }

    SceneObject* route = level.FindChild("Route");
    ASSERT_NE(route, nullptr);
    ASSERT_NE(route->Get<AiWaypointPath>(), nullptr);
    std::vector<Vec3> points;
    route->Get<AiWaypointPath>()->CollectPositions(points);
    ASSERT_GE(points.size(), 2u);
    // The route lies on the deck surface, not at the car's height: a first point at kPlayerSpawn
    // itself would be 0.6 m away and fail.
    EXPECT_LT(Distance(points.front(), {7.5f, kDeckTop, 0}), 0.5f);
    // Starting 5 m over the last point keeps anything higher up from being taken for the road.
    const std::optional<float> end = GroundHeight(points.back().x, points.back().z, points.back().y + 5);
    ASSERT_TRUE(end) << "the route ends over a road";
    EXPECT_NEAR(*end, points.back().y, 0.3);
}

// A player may walk to any of the four parked cars; held straight ahead, each runs either onto the
// road or into the rail along the deck's front edge, never off the deck into the sea.
TEST_P(ShippedLevelCopy, StopsACarDrivenStraightOffTheDeckAnywhereButDownTheRoad) {
    // Called for its effect: without the copy and its frame the rays below would have no level to
    // hit.
    Level();
    constexpr float kFrontEdge = 25, kCarHalfWidth = 1, kBumperHeight = 0.4f;
    for (float spawnX : {-7.5f, -2.5f, 2.5f, 7.5f})
        for (float x : {spawnX - kCarHalfWidth, spawnX, spawnX + kCarHalfWidth}) {
            const std::optional<float> road = GroundHeight(x, kFrontEdge + 1, 30);
            // Ground one metre past the edge and within 0.3 m of deck height is a road the car can
            // roll onto, so the lane needs no rail.
            if (road && std::abs(*road - kDeckTop) < 0.3f) continue;
            // The ray runs forward at y = 10.4 from z = 0 to 30. Its first hit must lie between z
            // = 24.5 and 25.5, so an object standing in the lane earlier on the deck fails as
            // well.
            const auto wall = PhysicsWorld::Of(engine).Raycast({x, kDeckTop + kBumperHeight, 0}, {0, 0, 1},
                                                               30, RayFilter{RayFilter::kAllLayers, true});
            ASSERT_TRUE(wall) << "a car parked at x = " << spawnX
                              << " drives off the deck's front at x = " << x;
            EXPECT_NEAR(wall->pointWorld.z, kFrontEdge, 0.5f)
                << "met '" << wall->object->name << "' at x = " << x;
        }
}

TEST_P(ShippedLevelCopy, HasOnlyStaticCollidersAndEveryVolumeIsATrigger) {
    EXPECT_TRUE(Level().GetAllInChildren<RigidBody>(true).empty());
    for (SceneObject* o : Everything()) {
        const bool volume =
            o->Get<TriggerListener>() ||
            std::find(std::begin(kVolumeTags), std::end(kVolumeTags), o->tag) != std::end(kVolumeTags);
        // This works both ways: a solid volume would block the car, and a trigger among the
        // ordinary pieces would let it fall through.
        for (Collider* c : o->GetAll<Collider>())
            EXPECT_EQ(c->IsTrigger(), volume) << "'" << o->name << "' tagged " << o->tag;
        // The loop above passes an object that has no collider at all, so a volume's need for one
        // is checked separately.
        if (volume) {
            EXPECT_NE(o->Get<Collider>(), nullptr) << "'" << o->name << "' tagged " << o->tag;
        }
    }
}

TEST_P(ShippedLevelCopy, PutsItsVolumesWhereTheCarsMeetThem) {
    // A level may have no nitro, in which case nothing is checked here; at least one save point,
    // however, is required below.
    for (SceneObject* pickup : Tagged("AutoBoost")) {
        NOSCylinder* nitro = pickup->Get<NOSCylinder>();
        ASSERT_NE(nitro, nullptr);
        ASSERT_TRUE(nitro->nosParticles);
        ASSERT_TRUE(nitro->nosBottles);
        EXPECT_FALSE(nitro->nosParticles->ActiveSelf()) << "the burst waits for the pickup";
        // The burst is judged by its own switch, the bottles by their parents too, as they must
        // really be showing at the start.
        EXPECT_TRUE(nitro->nosBottles->ActiveInHierarchy());
    }
    const std::vector<SceneObject*> saves = Tagged("SavePoint");
    EXPECT_FALSE(saves.empty());
    for (SceneObject* save : saves) {
        // A reset puts the car at the save point: 0.6 m over the road, upright.
        const Vec3 at = save->transform().Position();
        // The ray starts at the save point itself, so a road passing overhead cannot be mistaken
        // for the one beneath it.
        const std::optional<float> road = GroundHeight(at.x, at.z, at.y);
        ASSERT_TRUE(road) << "no road under the save point at " << at.x << ", " << at.z;
        EXPECT_NEAR(at.y - *road, 0.6, 0.05);
        EXPECT_GT(save->transform().Up().y, 0.999f);
    }
    for (SceneObject* reset : Tagged("ResetCar")) {
        auto* box = reset->Get<BoxCollider>();
        ASSERT_NE(box, nullptr);
        // Object height, box offset and half the box height are added up, which presumes an
        // untilted volume. An object at y = 2 with a centred box 6 m high tops out at 5, within
        // the allowed 2 to 6 and well below the deck at 10.
        const float top = reset->transform().Position().y + box->Centre().y + box->SizeMetres().y / 2;
        EXPECT_LE(top, 6.0f) << "a few metres over the sea, under every road";
        EXPECT_GE(top, 2.0f);
    }
}

TEST_P(ShippedLevelCopy, EndsInAFinishThatTheRouteStopsInOverTheSea) {
    const std::vector<FinishPointTrigger*> finishes = All<FinishPointTrigger>();
    ASSERT_EQ(finishes.size(), 1u);
    SceneObject& finish = finishes.front()->object();
    EXPECT_EQ(finishes.front()->triggerType, OnTrigger::TriggerType::FinishPoint);
    EXPECT_EQ(finish.tag, "Finish") << "computer cars stop there";
    const std::vector<Vec3> route = RoutePoints();
    // The route runs along the road surface, so its last point is raised by 0.6 m to where a car's
    // position would be.
    EXPECT_TRUE(InsideBox(finish, route.back() + Vec3{0, 0.6f, 0}))
        << "a car stopping at the route's end is in it";

    const std::vector<SeaSurfaceTrigger*> seas = All<SeaSurfaceTrigger>();
    ASSERT_EQ(seas.size(), 1u);
    SceneObject& sea = seas.front()->object();
    EXPECT_NEAR(sea.transform().Position().y, 0, 0.5);
    // Each route point is dropped to y = 0 and shifted 20 m along both axes in either direction,
    // so the sea must reach at least that far beyond the route on every side, and its box must
    // span height 0.
    for (const Vec3& p : route)
        for (const Vec3& around : {Vec3{-20, 0, 0}, Vec3{20, 0, 0}, Vec3{0, 0, -20}, Vec3{0, 0, 20}})
            EXPECT_TRUE(InsideBox(sea, Vec3{p.x, 0, p.z} + around)) << "no sea near " << p.x << ", " << p.z;
}

TEST_P(ShippedLevelCopy, GivesEveryVolumeWhatItActsWith) {
    for (SceneObject* o : Everything()) {
        // Coins, speed signs and nitro pickups are meant to be seen; other listeners must have no
        // mesh on the object itself. Meshes on their children are not looked at.
        if (!o->Get<TriggerListener>() || o->Get<CoinsCollection>() || o->Get<MaxSpeedLimit>() ||
            o->Get<NOSCylinder>())
            continue;
        EXPECT_EQ(o->Get<MeshRenderer>(), nullptr) << "'" << o->name << "' is an invisible volume";
    }
    for (MaxSpeedLimit* limit : All<MaxSpeedLimit>())
        EXPECT_NE(limit->object().Get<MeshRenderer>(), nullptr) << "the sign it hides at start";
    for (CoinsCollection* coin : All<CoinsCollection>()) {
        AudioSource* sound = coin->object().Get<AudioSource>();
        ASSERT_NE(sound, nullptr) << "every coin has its own sound";
        ASSERT_TRUE(sound->clip);
        EXPECT_EQ(sound->clip->Path(), "sounds/coincollect.wav");
        // The mesh may sit on a child, so the whole coin is searched.
        EXPECT_FALSE(coin->object().GetAllInChildren<MeshRenderer>(true).empty());
    }
    for (VelocityDirectionTrigger* launch : All<VelocityDirectionTrigger>()) {
        ASSERT_TRUE(launch->movePoint);
        // The target point may hang in the air, so the ray keeps its high default start and
        // accepts ground at whatever height it meets.
        const std::optional<float> landing =
            GroundHeight(launch->movePoint->Position().x, launch->movePoint->Position().z);
        ASSERT_TRUE(landing) << "the launch aims over a road";
        EXPECT_GT(launch->magnitude, 0);
    }
    for (FlipTrigger* ramp : All<FlipTrigger>()) {
        EXPECT_NE(ramp->fliptype, FlipType::None);
        EXPECT_GT(ramp->duration, 0);
        EXPECT_TRUE(ramp->resetCameraFollow) << "the camera comes back after the roll";
        ASSERT_TRUE(ramp->movePoint);
        EXPECT_TRUE(GroundHeight(ramp->movePoint->Position().x, ramp->movePoint->Position().z))
            << "the ramp aims over a road";
        EXPECT_GT(ramp->velocityMagnitude, 0);
    }
    // The switch-off positions are gathered first, because each assist path below is matched
    // against all of them by distance, not by a link between the objects.
    std::vector<Vec3> offPositions;
    for (OnTrigger* t : All<OnTrigger>())
        if (t->triggerType == OnTrigger::TriggerType::AutoSteerOff)
            offPositions.push_back(t->transform().Position());
    for (AutoSteerTrigger* on : All<AutoSteerTrigger>()) {
        EXPECT_EQ(on->triggerType, OnTrigger::TriggerType::AutoSteerOn);
        ASSERT_TRUE(on->waypoints);
        std::vector<Vec3> path;
        on->waypoints->CollectPositions(path);
        ASSERT_GE(path.size(), 3u);
        EXPECT_LT(Distance(path.front(), on->transform().Position()), 10.0f)
            << "the path starts at its switch";
        // One switch-off within 5 m of the path's last point is enough, and two paths ending close
        // together may share it.
        const auto offNearEnd = std::find_if(offPositions.begin(), offPositions.end(),
                                             [&](const Vec3& p) { return Distance(p, path.back()) < 5.0f; });
        EXPECT_NE(offNearEnd, offPositions.end()) << "the assist is switched off where its path ends";
        // The ray starts 3 m over the point, so the road may lie slightly above the path while a
        // deck crossing higher up is ignored.
        for (const Vec3& p : path)
            EXPECT_TRUE(GroundHeight(p.x, p.z, p.y + 3)) << "a steered point off the road";
    }
}

// Where the finish launches the car, a touring camera shows it from round the end platform.
TEST_P(ShippedLevelCopy, HandsAFinishLaunchToATouringCameraOverTheChaseCamera) {
    // Levels without such a launch pass with nothing checked.
    for (MoveTowardPositionTrigger* launch : All<MoveTowardPositionTrigger>()) {
        ASSERT_TRUE(launch->movePoint);
        const Vec3 aim = launch->movePoint->Position();
        // Cast from the aim point itself, so the platform has to be below it; an aim buried under
        // the surface would not find that surface.
        EXPECT_TRUE(GroundHeight(aim.x, aim.z, aim.y)) << "the launch aims over the end platform";
        EXPECT_GT(launch->magnitude, 0);
        EXPECT_FALSE(launch->oncetriggerd);
        ASSERT_TRUE(launch->finishCamera);
        SceneObject& rig = *launch->finishCamera;
        EXPECT_FALSE(rig.ActiveSelf()) << "the launch shows it";
        Camera* camera = rig.Get<Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_GT(camera->depth, 0) << "drawn over the chase camera";
        CameraLookAt* tour = rig.Get<CameraLookAt>();
        ASSERT_NE(tour, nullptr);
        ASSERT_GE(tour->cameraWayPoints.size(), 2u);
        for (const Handle<Transform>& point : tour->cameraWayPoints) {
            ASSERT_TRUE(point);
            EXPECT_FALSE(point->object().IsChildOf(rig)) << "a way-point must not move with the camera";
        }
    }
}

using ShippedParkingLevel = ShippedLevelCopy;

// gtest groups tests by the name written here, so the alias forms a suite of its own although the
// class is the same. That is what lets these tests run on the parking levels alone.
TEST_P(ShippedParkingLevel, LinesItsBayWithObstacles) {
    const std::vector<SceneObject*> obstacles = Tagged("hurdels");
    EXPECT_GE(obstacles.size(), 4u);
    for (SceneObject* o : obstacles) {
        ASSERT_NE(o->Get<Collider>(), nullptr) << o->name;
        EXPECT_TRUE(o->Get<Collider>()->IsTrigger())
            << "touching one fails the level; it must not stop the car";
    }
}

// A car comes out of a turn a metre or two off its line; cones right at the turn's end are touched
// even by a quick driver, so a straight lies between every turn and the cones after it.
TEST_P(ShippedParkingLevel, LeavesAStraightBetweenATurnAndTheConesAfterIt) {
    // Drops the leading number: "07 Curve" gives "Curve". For a name without a space, npos + 1
    // wraps to 0 and the whole name is returned.
    auto kind = [](const SceneObject& piece) { return piece.name.substr(piece.name.find(' ') + 1); };
    const auto& pieces = Level().Children();
    // Neighbours are compared in child order, which must therefore be track order: "03 Curve" then
    // "04 Gates" fails, while a "04 Deck" between them passes. Writing i + 1 < size() also keeps
    // an empty level from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (kind(*pieces[i]) != "Curve") continue;
        const std::string next = kind(*pieces[i + 1]);
        EXPECT_TRUE(next != "Corridor" && next != "Gates")
            << "'" << pieces[i + 1]->name << "' follows '" << pieces[i]->name << "' straight away";
    }
}

// Keeps the order of AllShippedLevels and may return an empty list.
std::vector<ShippedLevel> ParkingLevels() {
    std::vector<ShippedLevel> parking;
    for (const ShippedLevel& level : AllShippedLevels())
        if (level.list == kParkingLevels) parking.push_back(level);
    return parking;
}

// A suite instantiated from an empty list produces no cases and so no failures. This plain test
// exists whatever the lists hold, and it passes their sizes on to be checked.
TEST(ShippedLevelCases, AreFound) {
    ExpectCasesFound(AllShippedLevels().size(), "every level");
    ExpectCasesFound(ParkingLevels().size(), "every parking level");
}

// The label becomes part of the test name, so gtest needs it to be unique within the suite and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ShippedLevelCopy, ::testing::ValuesIn(AllShippedLevels()),
                         [](const auto& info) { return LevelLabel(info.param); });
INSTANTIATE_TEST_SUITE_P(EveryParkingLevel, ShippedParkingLevel, ::testing::ValuesIn(ParkingLevels()),
                         [](const auto& info) { return LevelLabel(info.param); });

}  // namespace
}  // namespace bw::game::test
