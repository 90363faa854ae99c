/*
 * Puts each car of the garage list on flat ground and checks its template: how its parts are
 * wired, the stunt copy of its body, how it settles and how fast it gets. Each test builds its own
 * engine with the ground in it, and Car() adds the car when first asked, so a test calls Car()
 * before it steps any frames. The test parameter is the car's index in the list. The speed test
 * takes its target from the routes of all shipped levels, so a faster route raises the demand on
 * every car.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/ParkingHandler.h"
#include "game/gameplay/PlayerCar.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "game/track/CarFlip.h"
#include "game/track/SpeedParticles.h"
#include "tests/game/content/ShippedContent.h"

namespace bw::game::test {
namespace {

// Each car of the list, on a wide flat ground, put down 0.6 m above it as the game spawns cars.
class ShippedCar : public ContentTest, public ::testing::WithParamInterface<int> {
protected:
    ShippedCar() {
        constexpr float kHalf = 3000;  // two triangles: rays against a box kilometres wide lose precision
        // Both triangles are wound so that the cross product of their first two edges from corner
        // 0 points up, toward the falling car.
        engine.CreateObject("Ground").Add<MeshCollider>().SetTriangles(
            {{-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}},
            {0, 2, 1, 0, 3, 2});
    }

    SceneObject& Car() {
        // Copied on the first call and kept, so later calls in the same test get the same car and
        // not a second one on the same spot.
        if (!car_) {
            const std::string path = ListedTemplates(kCarList).at(size_t(GetParam()));
            const Vec3 spawn{0, 0.6f, 0};
            std::string error;
            car_ = Copy(path, error, &spawn);
            EXPECT_TRUE(car_) << path << ": " << error;
        }
        return *car_;
    }

private:
    SceneObject* car_ = nullptr;
};

TEST_P(ShippedCar, IsAPlayerCarWithOneChassisColliderAndItsControllerOff) {
    SceneObject& car = Car();
    EXPECT_EQ(car.tag, "Player");
    const std::vector<Collider*> colliders = car.GetAllInChildren<Collider>(true);
    ASSERT_EQ(colliders.size(), 1u) << "every collider reports a pickup volume on its own";
    // The collider has to sit on the car's root object itself, not on a child.
    EXPECT_EQ(&colliders.front()->object(), &car);
    EXPECT_FALSE(colliders.front()->IsTrigger());
    ASSERT_NE(car.Get<RigidBody>(), nullptr);
    EXPECT_EQ(car.Get<RigidBody>()->Motion(), BodyMotion::Dynamic);

    VehicleController* controller = car.Get<VehicleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->IsEnabled()) << "only the car the player drives is enabled, by the game";
    AudioSource* engineSound = controller->engineSound.Get();
    ASSERT_NE(engineSound, nullptr);
    ASSERT_TRUE(engineSound->clip);
    EXPECT_EQ(engineSound->clip->Path(), "sounds/carengine.wav");
    EXPECT_TRUE(engineSound->loop);
    ASSERT_TRUE(controller->audioSourcesObject);
    // The engine sound must hang under the object the controller names for its audio sources, not
    // elsewhere on the car.
    EXPECT_TRUE(engineSound->object().IsChildOf(*controller->audioSourcesObject));

    ASSERT_EQ(controller->wheelModels.size(), 4u);
    for (const Handle<Transform>& wheel : controller->wheelModels) {
        // Each handle must be set before it is followed, hence the assert; the checks after it
        // only record failures, so all four wheels are looked at.
        ASSERT_TRUE(wheel);
        EXPECT_TRUE(wheel->object().IsChildOf(car));
        EXPECT_FALSE(wheel->object().GetAllInChildren<MeshRenderer>(true).empty()) << wheel->object().name;
    }

    CarAutoSteeringAngle* assist = car.Get<CarAutoSteeringAngle>();
    ASSERT_NE(assist, nullptr);
    EXPECT_FALSE(assist->IsEnabled()) << "a level's assist volume switches it on";

    ASSERT_NE(car.Get<PlayerCar>(), nullptr);
    EXPECT_FALSE(car.Get<PlayerCar>()->aiPlayer);
    EXPECT_NE(car.Get<ParkingHandler>(), nullptr);
    SpeedParticles* effects = car.Get<SpeedParticles>();
    ASSERT_NE(effects, nullptr);
    ASSERT_TRUE(effects->speedParticles);
    ASSERT_TRUE(effects->nosParticles);
    // Two separate effects are needed: with one system in both places, speed and nitro could not
    // be shown apart. Neither may start by itself when the car becomes active.
    EXPECT_NE(effects->speedParticles.Get(), effects->nosParticles.Get());
    EXPECT_FALSE(effects->speedParticles->playOnActivation);
    EXPECT_FALSE(effects->nosParticles->playOnActivation);
    ASSERT_TRUE(effects->nossound);
    EXPECT_EQ(effects->nossound->Path(), "sounds/nitro.wav");
}

// The (mesh, material) of every visual part under `model`, in order.
std::vector<std::pair<std::string, std::string>> Looks(SceneObject& model) {
    std::vector<std::pair<std::string, std::string>> looks;
    // A part without a mesh or material gives an empty path instead of being left out, so a gap in
    // one model shows as a difference from the other. The stunt copy is inactive, and its parts
    // still have to be listed.
    for (const MeshRenderer* part : model.GetAllInChildren<MeshRenderer>(true))
        looks.emplace_back(part->mesh ? part->mesh->Path() : "",
                           part->material ? part->material->Path() : "");
    return looks;
}

TEST_P(ShippedCar, CarriesAStuntCopyOfItsBodyForFlipRamps) {
    SceneObject& car = Car();
    const CarFlip* flip = car.Get<CarFlip>();
    ASSERT_NE(flip, nullptr);
    // The flip must act on this car's own controller.
    EXPECT_EQ(flip->carController.Get(), car.Get<VehicleController>());
    ASSERT_TRUE(flip->target);
    ASSERT_TRUE(flip->carOrignalMesh);
    SceneObject& stunt = flip->target->object();
    SceneObject& body = flip->carOrignalMesh->object();
    ASSERT_NE(&stunt, &body);
    EXPECT_FALSE(stunt.IsChildOf(body) || body.IsChildOf(stunt)) << "one is hidden while the other shows";
    // Both models must be part of the car and leave the collider and the wheels outside. A wheel
    // under either one would vanish whenever that model is hidden.
    for (SceneObject* model : {&stunt, &body}) {
        EXPECT_TRUE(model->IsChildOf(car)) << model->name;
        EXPECT_TRUE(model->GetAllInChildren<Collider>(true).empty()) << "the chassis collider stays outside";
        for (const Handle<Transform>& wheel : car.Get<VehicleController>()->wheelModels)
            EXPECT_FALSE(wheel->object().IsChildOf(*model)) << wheel->object().name << " stays on the car";
    }
    EXPECT_FALSE(stunt.ActiveSelf()) << "shown only during a flip";
    EXPECT_TRUE(body.ActiveSelf());
    // Without this check, two models with no visual parts would compare as equal and pass.
    EXPECT_FALSE(Looks(body).empty());
    EXPECT_EQ(Looks(stunt), Looks(body)) << "the same visual parts";
}

TEST_P(ShippedCar, SettlesOnItsFourWheelsWithItsOriginOnTheGround) {
    SceneObject& car = Car();
    VehicleController& controller = *car.Get<VehicleController>();
    // The car starts 0.6 m up with its controller still off, so three seconds cover the drop and
    // the springing afterwards.
    engine.RunFor(3);
    EXPECT_EQ(controller.WheelsOnGround(), 4);
    EXPECT_NEAR(car.transform().Position().y, 0, 0.06) << "the origin is on the ground under the car";
    EXPECT_GT(car.transform().Up().y, 0.995f);
    // Compares two places a second apart, so slow creeping shows even when the height and the
    // wheel contacts are right.
    const Vec3 settled = car.transform().Position();
    engine.RunFor(1);
    EXPECT_LT(Distance(car.transform().Position(), settled), 0.01f) << "a parked car brakes to rest";
}

// The fastest target of any level's route: every car must get there on the flat.
float FastestRouteTargetKmh() {
    // Stays 0 when no level can be read or none has a target; the test asserts a value above 0,
    // since any car would meet a target of 0.
    float fastest = 0;
    for (const ShippedLevel& level : AllShippedLevels()) {
        const nlohmann::json source = ReadShipped(level.path);
        if (!source.is_object()) continue;
        // Looks only at the level's direct children, which is where the route sits.
        for (const auto& child : source["object"].value("children", nlohmann::json::array()))
            for (const auto& behaviour : child.value("components", nlohmann::json::array()))
                if (behaviour.value("type", "") == "AiWaypointPath")
                    for (const auto& speed : behaviour["fields"]["targetSpeedsKmh"])
                        fastest = std::max(fastest, speed.get<float>());
    }
    return fastest;
}

TEST_P(ShippedCar, ReachesTheFastestRouteTargetWhenDriven) {
    // Static, so the level files are read once in a test process and not again for each car.
    static const float targetKmh = FastestRouteTargetKmh();
    ASSERT_GT(targetKmh, 0);
    SceneObject& car = Car();
    VehicleController& controller = *car.Get<VehicleController>();
    controller.SetEnabled(true);
    controller.StartEngineAtOnce();
    controller.throttleInput = 1;
    float topKmh = 0;
    // Stops at the target plus 5 km/h or after 2400 frames, 40 s at 60 frames a second. For a
    // target of 100 it ends as soon as 105 has been reached.
    for (int frame = 0; frame < 60 * 40 && topKmh < targetKmh + 5; ++frame) {
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        // Keeps the highest speed seen, so a dip after the peak does not matter.
        topKmh = std::max(topKmh, controller.ForwardSpeedKmh());
    }
    EXPECT_GE(topKmh, targetKmh + 5) << "within 40 s of full throttle";
    EXPECT_GT(car.transform().Up().y, 0.99f);
    // The car faces +Z and is never steered, so movement in x means it pulls to one side.
    EXPECT_NEAR(car.transform().Position().x, 0, 1.0) << "it runs straight";
}

TEST(ShippedCarCases, AreFound) {
    ExpectCasesFound(ListedTemplates(kCarList).size(), "every car");
}

// The range leaves out its end, so 12 cars give 0 to 11. An empty list gives no cases, which
// ShippedCarCases turns into a failure.
INSTANTIATE_TEST_SUITE_P(EveryCar, ShippedCar, ::testing::Range(0, int(ListedTemplates(kCarList).size())),
                         [](const auto& info) {
                             std::string path = ListedTemplates(kCarList)[size_t(info.param)];
                             // Only the file's name up to its first dot is used, as slashes and
                             // dots are not allowed in a test name.
                             path = path.substr(path.rfind('/') + 1);
                             return path.substr(0, path.find('.'));
                         });

}  // namespace
}  // namespace bw::game::test
