// What the level's volumes and the driver figures do through the controller while a level runs.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiText.h"
#include "game/state/CashManager.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

class DrivingOperations : public GameplayFixture {
protected:
    void SetUp() override {
        // The saved state has to exist before the scene loads, because the controller takes its
        // mode, level and cars from it at its start.
        data = &CreateDataManager();
        ASSERT_TRUE(LoadGameplay());
    }
    void RunSeconds(double seconds) { engine.RunFor(seconds); }

    DataManager* data = nullptr;
};

TEST_F(DrivingOperations, ADriverWalkingIntoACarsAreaMakesThatCarCurrent) {
    SceneObject& driver = engine.CreateObject("Driver");
    driver.tag = "Humanoids";
    // Starts well outside the spawn areas, which reach 3 units either side of z 0, so that no area
    // is entered before the loop moves the driver.
    driver.transform().SetPosition({0, 1, -30});
    // Kinematic, so that gravity and contacts don't move the figure away from where the test puts
    // it.
    driver.Add<RigidBody>().SetMotion(BodyMotion::Kinematic);
    driver.Add<CapsuleCollider>();
    // Slot 4 is left out because its car is the current one from the start and would prove
    // nothing.
    for (int slot : {2, 3}) {
        // The area is 6 deep, so it reaches 3 behind its middle. The car's box ends 2 behind it,
        // which leaves 2.5 inside the area and behind the car.
        driver.transform().SetPosition(CarAt("carSpawnPos", slot)->transform().Position() +
                                       Vec3{0, 1, -2.5f});
        engine.RunFrames(3);
        EXPECT_EQ(&Manager().carControl->object(), CarAt("carSpawnPos", slot)) << "area " << slot;
        // The steering assist has to change together with the car, or an assist volume would steer
        // the car that was left.
        EXPECT_EQ(Manager().autoSteering.Get(), CarAt("carSpawnPos", slot)->Get<CarAutoSteeringAngle>());
    }
}

TEST_F(DrivingOperations, CoinsAreCountedOnScreenButNotCredited) {
    const int balance = CashManager::CheckMPCoins();
    Manager().UpdateCoinsCollected();
    Manager().UpdateCoinsCollected();
    EXPECT_EQ(engine.FindObject("Coins")->Get<UiText>()->text, "2");
    EXPECT_EQ(CashManager::CheckMPCoins(), balance);
}

TEST_F(DrivingOperations, EachCheckpointShowsItsSignForTwoSeconds) {
    // The first call is due to hide the sign at 2 s and the second, made at 1.5 s, does not put
    // that off. At 2.1 s the sign is gone, 0.6 s after the second call.
    Manager().ShowCheckPoint();
    RunSeconds(1.5);
    Manager().ShowCheckPoint();
    EXPECT_TRUE(engine.FindObject("Checkpoint"));
    RunSeconds(0.6);
    EXPECT_FALSE(engine.FindObject("Checkpoint")) << "the first call's hiding comes after 2 s";
}

TEST_F(DrivingOperations, TheWrongWayWarningBlinksUntilTurnedOff) {
    Manager().PlayWrongDirectoinAnimation(true);
    SceneObject* warning = engine.FindObject("WrongWay");
    ASSERT_NE(warning, nullptr);
    UiText& text = *warning->Get<UiText>();
    RunSeconds(0.5);
    // The warning is fading out at 0.5 s. At 1.9 s it is near the end of the way back, hence the
    // higher bound there.
    EXPECT_LT(text.opacity, 0.9f);
    RunSeconds(1.4);
    EXPECT_GT(text.opacity, 0.6f) << "fading back in on the second second";
    Manager().PlayWrongDirectoinAnimation(true);
    EXPECT_TRUE(Manager().tween.IsPlaying()) << "a second start changes nothing";
    Manager().PlayWrongDirectoinAnimation(false);
    EXPECT_FALSE(warning->ActiveSelf());
    EXPECT_FALSE(Manager().tween.IsPlaying());
}

// The ending case last: only the first drowning of a level acts.
TEST_F(DrivingOperations, DrowningEndsTheDrivingUnlessTheLevelIsOverOrPaused) {
    // In each case `ends` says whether this drowning may act. Completed and paused are tried one
    // at a time, so each has to hold it back alone.
    for (auto [completed, paused, ends] :
         {std::tuple{true, false, false}, {false, true, false}, {false, false, true}}) {
        Manager().levelCompleted = completed;
        Manager().islevelPaused = paused;
        // The engine, the spawn points and the screen are set up anew in each pass, so what is
        // read afterwards is the effect of this call alone.
        Manager().carControl->StartEngineAtOnce();
        engine.FindObject("SpawnPoints")->SetActive(true);
        SceneObject& screen = *Manager().gameplayPanelObj;
        screen.SetActive(true);
        Manager().CameraDrowningEffect(false);
        // Read without running a frame: the screen goes and the engine stops within the call
        // itself.
        EXPECT_EQ(!screen.ActiveSelf(), ends) << completed << paused;
        EXPECT_EQ(!Manager().carControl->IsEngineRunning(), ends) << completed << paused;
    }
}

TEST_F(DrivingOperations, TouchingAParkingObstacleFailsTheLevelAfterTheCrashIsHeard) {
    LogCapture log;
    SceneObject& car = *CarAt("carSpawnPos", 4);
    // Slot 4 holds the current car. The volume sits 1 above its origin, which is within the car's
    // box of 0.4 to 1.2 in height.
    Volume("hurdels", car.transform().Position() + Vec3{0, 1, 0});
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("collided with hurdels"));
    // The touch is logged at once, but the screen stays up until the delay has passed. The check
    // after 1.6 s finds the screen gone and the engine off.
    EXPECT_TRUE(Manager().gameplayPanelObj->ActiveSelf());
    RunSeconds(1.6);
    EXPECT_FALSE(Manager().gameplayPanelObj->ActiveSelf());
    EXPECT_FALSE(Manager().carControl->IsEngineRunning());
}

}  // namespace
}  // namespace bw::game::test
