// The car's reactions to the volumes it drives into.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/PlayerCar.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

// Multiplying by this turns km/h into metres per second and dividing turns it back: 36 km/h is 10
// m/s.
constexpr float kKmh = 1 / 3.6f;

class PlayerCarVolumes : public GameplayFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadGameplay());
        // Set after the load, since the world must exist. With gravity a car placed at height 20
        // would drop about 1.2 m in half a second and drift away from the volumes' centres.
        PhysicsWorld::Of(engine).SetGravity({});  // cars float where they are put, keeping their speed
        car = CarAt("carSpawnPos", 4);
        body = car->Get<RigidBody>();
    }
    /// Puts the car up in the air at `position`, moving forward at `speedKmh`.
    void Launch(Vec3 position, float speedKmh) {
        // The identity rotation faces along +z, the axis of the velocity set next, so the volumes
        // are placed at larger z on the same line.
        body->SetPose(position, Quat());
        body->SetVelocityMetresPerSecond({0, 0, speedKmh * kKmh});
    }

    SceneObject* car = nullptr;
    RigidBody* body = nullptr;
};

TEST_F(PlayerCarVolumes, ANitroPickupSpeedsUpOnlyThePlayersCar) {
    Manager().carControl->SetEnabled(false);  // only the pickup changes the speed, not a nitro burn after it
    for (bool computerCar : {false, true}) {
        car->Get<PlayerCar>()->aiPlayer = computerCar;
        SceneObject& pickup = Volume("AutoBoost", {60, 20, 6});
        Launch({60, 20, 0}, 40);
        // At 40 km/h the car covers about 5.6 m in this time, and the volume's near face is at z
        // 5.
        engine.RunFor(0.5);
        const float expectedKmh = computerCar ? 40 : 52;
        EXPECT_NEAR(body->VelocityMetresPerSecond().z / kKmh, expectedKmh, 0.5f)
            << "computer car " << computerCar;
        EXPECT_EQ(car->Get<PlayerCar>()->nosPicked, !computerCar);
        engine.DestroyNow(pickup);
        // The player's pass sets this flag; left on, it would make the computer car's pass fail.
        car->Get<PlayerCar>()->nosPicked = false;
    }
}

TEST_F(PlayerCarVolumes, AResetVolumeBeforeAnySavePointDoesNothing) {
    Volume("ResetCar", {60, 20, 6});
    Launch({60, 20, 0}, 36);
    engine.RunFor(0.5);
    // Half a second at 10 m/s brings the car to about z 5, so passing 4 shows it was neither
    // stopped nor sent back.
    EXPECT_GT(car->transform().Position().z, 4);
    EXPECT_FALSE(car->Get<PlayerCar>()->savePoint);
}

TEST_F(PlayerCarVolumes, AResetVolumePutsTheCarAtRestAtTheLastSavePoint) {
    SceneObject& save = Volume("SavePoint", {60, 20, 4});
    save.transform().SetRotation(Quat::FromEuler({0, 90, 0}));
    Volume("ResetCar", {60, 20, 14});
    // At 20 m/s the car meets the save point, centred at z 4, well before the reset volume at 14;
    // the save must come first for there to be a place to return to.
    Launch({60, 20, 0}, 72);
    engine.RunFor(0.6);
    EXPECT_NEAR(Distance(car->transform().Position(), save.transform().Position()), 0, 0.2f);
    EXPECT_NEAR(body->VelocityMetresPerSecond().Length(), 0, 0.05f);
    // The save point's turn of 90 degrees about y takes forward from +z to +x, so a car that kept
    // its own heading would give 0 here.
    EXPECT_NEAR(Dot(car->transform().Forward(), Vec3{1, 0, 0}), 1, 1e-3f) << "facing as the save point does";
    EXPECT_FALSE(body->IsKinematic());
}

TEST_F(PlayerCarVolumes, AComputerCarStopsDrivingAtTheFinishThePlayersDoesNot) {
    for (bool computerCar : {false, true}) {
        car->Get<PlayerCar>()->aiPlayer = computerCar;
        // Switched on in both passes, so the check afterwards shows only what the finish volume
        // did.
        Manager().carControl->SetEnabled(true);
        SceneObject& finish = Volume("Finish", {60, 20, 6});
        Launch({60, 20, 0}, 40);
        engine.RunFor(0.5);
        EXPECT_EQ(Manager().carControl->IsEnabled(), !computerCar);
        engine.DestroyNow(finish);
    }
}

}  // namespace
}  // namespace bw::game::test
