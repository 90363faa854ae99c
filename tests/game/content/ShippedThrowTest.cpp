// The volumes of the shipped levels that throw the player's car, met at about the route's speed:
// every flip ramp carries it over the gap while its stunt model rolls, down on the road beyond, on its
// wheels, driving on; every finish launch hops it onto the end platform short of the finish and
// hands the view to the touring camera.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"
#include "game/track/CarFlip.h"
#include "game/track/FinishPointTrigger.h"
#include "game/track/FlipTrigger.h"
#include "game/track/MoveTowardPositionTrigger.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

// A zero-based index into the paths listed for kCarList, so 3 picks the fourth car; at() throws if
// the list is shorter than that.
constexpr int kPlayersCarId = 3;
constexpr float kRunUpMetres = 20;       // the car starts this far before the volume, on the road before it
constexpr float kArrivalMps = 25;        // about the stunt routes' speed; the throw replaces it anyway
constexpr double kLimitSeconds = 8;      // from the start to settled on the far side
constexpr double kSettledSeconds = 0.5;  // on all four wheels this long after the roll counts as landed
constexpr float kLowestHeight = 5;       // the reset volumes' top: below it the car has fallen off

// Only the gameplay controller's current car is flipped and thrown.
constexpr const char* kController = R"({"object": {"name": "GameManager", "components": [
    {"type": "GameManager", "fields": {"skipCharSelection": true, "gameplayPanelObj": "screen",
     "wrongDirectionObj": "wrongWay", "coinsCollectedText": "coins", "flashImage": "flash",
     "seaImageAnimator": "seaOverlay"}}],
  "children": [
    {"id": "screen", "name": "DrivingScreen"},
    {"id": "wrongWay", "name": "WrongWay", "active": false, "components": [{"type": "UiText"}]},
    {"id": "coins", "name": "Coins", "components": [{"type": "UiText"}]},
    {"id": "flash", "name": "Flash", "components": [{"type": "UiImage"}, {"type": "FlashImage"}]},
    {"id": "seaOverlay", "name": "SeaOverlay", "components": [{"type": "Animator"}]}]}})";

// Looks for the name with its quotes in the raw text of a level, so a longer name that merely ends
// in the same word does not match. It is called while gtest registers the cases, before a fixture
// exists, and so cannot use the engine.
std::vector<ShippedLevel> LevelsWith(const std::string& behaviour) {
    std::vector<ShippedLevel> out;
    for (const ShippedLevel& level : AllShippedLevels())
        if (ShippedText(level.path).find("\"" + behaviour + "\"") != std::string::npos) out.push_back(level);
    return out;
}

// Holds one shipped level with a gameplay controller beside it. A failed ASSERT in SetUp keeps
// gtest from running the test body, which is why the bodies use level and game without checking
// them.
class ShippedThrow : public ContentTest, public ::testing::WithParamInterface<ShippedLevel> {
protected:
    void SetUp() override {
        std::string error;
        level = Copy(GetParam().path, error);
        ASSERT_TRUE(level) << error;
        std::shared_ptr<Template> document = Template::FromText(kController, "throw-test.json", error);
        ASSERT_TRUE(document) << error;
        engine.Instantiate(*document);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);  // its first frame sets the level's gravity
        game = GameManager::instance.Get();
        ASSERT_NE(game, nullptr);
    }
    // Casts a ray straight down for 50 m and gives the height of what it hits, or nothing over a
    // gap or open sea. The start point matters: it has to be above the road but must not have the
    // car's own body below it.
    std::optional<float> GroundHeight(Vec3 from) {
        auto hit =
            PhysicsWorld::Of(engine).Raycast(from, {0, -1, 0}, 50, RayFilter{RayFilter::kAllLayers, true});
        return hit ? std::optional<float>(hit->pointWorld.y) : std::nullopt;
    }
    /// The player's car, the current one, on the road kRunUpMetres before `volume` and heading into it.
    SceneObject* CarBefore(const SceneObject& volume) {
        // The volume's own direction defines the route. A ramp at z = 100 facing +Z puts the start
        // at z = 80, and the road is then searched from 10 m above that point, so a sloping
        // approach still gives a hit.
        const Vec3 forward = volume.transform().Forward();
        Vec3 start = volume.transform().Position() - forward * kRunUpMetres;
        const std::optional<float> road = GroundHeight(start + Vec3{0, 10, 0});
        // EXPECT rather than ASSERT, because ASSERT returns void and this method returns a
        // pointer. The failure is recorded here and the null result lets the caller stop.
        EXPECT_TRUE(road) << "no road before the volume";
        if (!road) return nullptr;
        // Starts a little above the road so that the car settles onto it: road at 12 gives a start
        // height of 12.6.
        start.y = *road + 0.6f;
        std::string error;
        SceneObject* car = Copy(ListedTemplates(kCarList).at(kPlayersCarId), error, &start);
        EXPECT_TRUE(car) << error;
        if (!car) return nullptr;
        // The car takes the volume's rotation, so its nose agrees with the velocity set below and
        // it does not enter the volume sideways.
        car->transform().SetRotation(volume.transform().Rotation());
        VehicleController& controller = *car->Get<VehicleController>();
        controller.SetEnabled(true);
        controller.StartEngineAtOnce();
        game->MakeCurrent(&controller);
        // Setting the speed directly spares a long acceleration: at 25 m/s the 20 m run-up lasts
        // about 0.8 s, a small part of kLimitSeconds.
        car->Get<RigidBody>()->SetVelocityMetresPerSecond(forward * kArrivalMps);
        return car;
    }

    SceneObject* level = nullptr;
    GameManager* game = nullptr;
};

using ShippedFlipRamp = ShippedThrow;

// Takes the ramps of one level in turn with a fresh car for each. Progress is read frame by frame
// from two signs, the stunt model being shown and the wheels touching the ground, and the resting
// state is checked after the loop.
TEST_P(ShippedFlipRamp, ThrowsThePlayersCarOntoTheRoadPastTheGap) {
    for (FlipTrigger* ramp : level->GetAllInChildren<FlipTrigger>(true)) {
        SCOPED_TRACE("the flip ramp at " + std::to_string(ramp->transform().Position().z));
        const Vec3 forward = ramp->transform().Forward();
        SceneObject* car = CarBefore(ramp->object());
        ASSERT_TRUE(car);
        const VehicleController& controller = *car->Get<VehicleController>();
        const CarFlip& flip = *car->Get<CarFlip>();

        bool rolled = false;
        double settled = 0;
        for (double run = 0; run < kLimitSeconds && settled < kSettledSeconds;
             run += Clock::kHeadlessFrameSeconds) {
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
            const bool rolling = flip.target->object().ActiveSelf();
            rolled = rolled || rolling;
            // Counts only unbroken time on four wheels after the roll. The run-up does not count
            // because rolled is still false, and a bounce after 0.4 s puts the count back to 0.
            settled = rolled && !rolling && controller.WheelsOnGround() == 4
                          ? settled + Clock::kHeadlessFrameSeconds
                          : 0;
            // Checked in each frame, so a fall ends the test at the moment it happens and the
            // message tells how far into the run it was.
            ASSERT_GT(car->transform().Position().y, kLowestHeight)
                << "fell into the sea after " << run << " s";
        }
        EXPECT_TRUE(rolled) << "the stunt model never showed";
        // The loop stops on this same comparison, so a failure here means that the time limit
        // ended it.
        EXPECT_GE(settled, kSettledSeconds) << "not back on its wheels within " << kLimitSeconds << " s";
        const Vec3 at = car->transform().Position();
        // The dot product measures distance along the ramp's direction only, so drifting sideways
        // does not help: a car 18 m ahead and 15 m to the side still counts as 18 and fails.
        EXPECT_GT(Dot(at - ramp->transform().Position(), forward), kRunUpMetres) << "it came down short";
        const std::optional<float> road = GroundHeight(at + Vec3{0, 0.2f, 0});  // under the chassis
        ASSERT_TRUE(road) << "no road under the car";
        EXPECT_NEAR(*road, at.y, 0.5) << "on the road beyond the gap";
        // The y of the up vector is the cosine of the tilt, so 0.95 allows a lean of about 18
        // degrees.
        EXPECT_GT(car->transform().Up().y, 0.95f) << "on its wheels";
        EXPECT_GT(Dot(car->Get<RigidBody>()->VelocityMetresPerSecond(), forward), 8) << "driving on";
        EXPECT_TRUE(flip.carOrignalMesh->object().ActiveSelf()) << "the normal body is back";
        // Removed before the next ramp so that this car cannot get in the way of the next one.
        engine.DestroyNow(*car);
    }
}

using ShippedFinishLaunch = ShippedThrow;

TEST_P(ShippedFinishLaunch, HopsThePlayersCarOntoTheEndPlatformShortOfTheFinish) {
    const std::vector<FinishPointTrigger*> finishes = level->GetAllInChildren<FinishPointTrigger>(true);
    // The landing is measured against a single finish, so the test stops here if the level has
    // none or several.
    ASSERT_EQ(finishes.size(), 1u);
    const SceneObject& finish = finishes.front()->object();
    for (MoveTowardPositionTrigger* launch : level->GetAllInChildren<MoveTowardPositionTrigger>(true)) {
        const Vec3 forward = launch->transform().Forward();
        SceneObject* car = CarBefore(launch->object());
        ASSERT_TRUE(car);
        const VehicleController& controller = *car->Get<VehicleController>();
        bool airborne = false;
        std::optional<Vec3> touchDown;
        double onRoad = 0;
        for (double run = 0; run < kLimitSeconds && onRoad < kSettledSeconds;
             run += Clock::kHeadlessFrameSeconds) {
            engine.RunFrame(Clock::kHeadlessFrameSeconds);
            // Wheels leaving the road count as flight only once the launch has fired; a bump
            // during the run-up is ignored.
            const bool thrown = launch->oncetriggerd, grounded = controller.WheelsOnGround() > 0;
            airborne = airborne || (thrown && !grounded);
            // Keeps the first contact after the flight and is not overwritten by later bounces.
            // The car drives on while the loop waits for it to settle, so its final position would
            // not show where it landed.
            if (airborne && grounded && !touchDown) touchDown = car->transform().Position();
            onRoad =
                touchDown && controller.WheelsOnGround() == 4 ? onRoad + Clock::kHeadlessFrameSeconds : 0;
        }
        ASSERT_TRUE(touchDown) << "never thrown off the platform and back on it";
        EXPECT_TRUE(launch->finishCamera->ActiveSelf()) << "the touring camera takes over";
        const Vec3 at = car->transform().Position();
        const std::optional<float> road = GroundHeight(at + Vec3{0, 0.2f, 0});
        ASSERT_TRUE(road) << "no platform under the car";
        EXPECT_NEAR(*road, at.y, 0.5);
        EXPECT_GT(car->transform().Up().y, 0.95f) << "on its wheels";
        // The near edge of the finish, measured from the launch: a finish centred 60 m ahead with
        // a box 4 m deep begins at 58 m. The z size is taken as the depth, which holds while the
        // finish faces along the launch direction.
        const float finishStart =
            Dot(finish.transform().Position() - launch->transform().Position(), forward) -
            finish.Get<BoxCollider>()->SizeMetres().z / 2;
        EXPECT_LT(Dot(*touchDown - launch->transform().Position(), forward), finishStart)
            << "it came down on the road before the finish, which the car then drives into";
        EXPECT_GT(Dot(car->Get<RigidBody>()->VelocityMetresPerSecond(), forward), 5) << "driving on";
    }
}

// A suite instantiated from an empty list runs no cases and so reports no failure; this test hands
// both counts to a check of their own.
TEST(ShippedThrowCases, AreFound) {
    ExpectCasesFound(LevelsWith("FlipTrigger").size(), "levels with a flip ramp");
    ExpectCasesFound(LevelsWith("MoveTowardPositionTrigger").size(), "levels with a finish launch");
}

INSTANTIATE_TEST_SUITE_P(EveryLevelWithAFlipRamp, ShippedFlipRamp,
                         ::testing::ValuesIn(LevelsWith("FlipTrigger")),
                         [](const auto& info) { return LevelLabel(info.param); });
// Both suite names are aliases of one fixture class. Gtest tells suites apart by name, so each
// gets its own list of levels.
INSTANTIATE_TEST_SUITE_P(EveryLevelWithAFinishLaunch, ShippedFinishLaunch,
                         ::testing::ValuesIn(LevelsWith("MoveTowardPositionTrigger")),
                         [](const auto& info) { return LevelLabel(info.param); });

}  // namespace
}  // namespace bw::game::test
