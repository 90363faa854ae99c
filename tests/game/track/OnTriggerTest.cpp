/*
 * Drives cars into volumes of different trigger types and checks the reactions: a changed
 * velocity, a sound, the level-complete event, the steering assist, a camera cue or a speed cap.
 * Most tests make the current car, place a volume, call Enter and read the result from the car or
 * from the controller. Tests that expect no reaction first set values that a reaction would
 * change, since untouched defaults would prove little.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/effects/FlashImage.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "game/track/SideCameraView.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

// The least a volume needs: a trigger type and no other field, so whatever follows comes from the
// type alone.
std::string PlainVolume(const char* type) {
    return R"({"type": "OnTrigger", "fields": {"triggerType": ")" + std::string(type) + R"("}})";
}

// Speeds are in metres per second, before and after the booster. Up to and including 50 the speed
// doubles (30 to 60, 50 to 100); above it a tenth is added (60 to 66).
struct BoostCase {
    const char* name;
    float speedIn, speedOut;
};

class BoosterTest : public TrackTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoosterTest, DoublesUpToFiftyThenAddsATenthKeepingTheDirection) {
    const BoostCase& c = GetParam();
    VehicleController& car = CurrentCar();
    SceneObject& booster = Volume(PlainVolume("Booster"));
    int flashes = 0;
    GameManager::instance->flashImage->OnCycleStart.Attach([&] { ++flashes; });
    // A 3-4-5 triangle gives the exact unit vector (0.6, 0, 0.8), so the length of the velocity is
    // the speed itself and both axes take part in the direction check.
    const Vec3 heading = Vec3{3, 0, 4} / 5;
    car.Body()->SetVelocityMetresPerSecond(heading * c.speedIn);
    LogCapture log;

    Enter(car, booster);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    const Vec3 after = car.Body()->VelocityMetresPerSecond();
    EXPECT_NEAR(after.Length(), c.speedOut, 0.01f);
    // For unit vectors a dot product of 1 means the same direction; a boost along one fixed axis
    // would lower it.
    EXPECT_NEAR(Dot(after / after.Length(), heading), 1, 1e-5f);
    EXPECT_TRUE(log.Contains("velocity magniture  " + std::to_string(int(c.speedIn))));
    EXPECT_EQ(flashes, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, BoosterTest,
                         ::testing::Values(BoostCase{"slow", 30, 60}, BoostCase{"edge", 50, 100},
                                           BoostCase{"fast", 60, 66}),
                         [](const auto& i) { return std::string{i.param.name}; });

using OnTriggerTest = TrackTest;

TEST_F(OnTriggerTest, EachBoosterPassBoostsAgain) {
    VehicleController& car = CurrentCar();
    SceneObject& booster = Volume(PlainVolume("Booster"));
    car.Body()->SetVelocityMetresPerSecond({0, 0, 10});
    Enter(car, booster);
    Leave(car);
    Enter(car, booster);
    // Each pass doubles a speed below 50: 10 becomes 20, then 40. A booster that worked once would
    // leave 20.
    EXPECT_NEAR(car.Body()->VelocityMetresPerSecond().z, 40, 0.01f);
}

TEST_F(OnTriggerTest, AComputerCarChangesNothingWhateverTheType) {
    VehicleController& player = CurrentCar();
    player.Body()->SetVelocityMetresPerSecond({0, 0, 10});
    CarAutoSteeringAngle& assist = *GameManager::instance->autoSteering;
    // A value other than 0, because the AutoSteerOff reaction sets 0 and would otherwise go
    // unseen.
    assist.newSteerAngle = 0.5f;
    SceneObject& registry = VolumeSounds();
    int completions = 0;
    const auto listener = GameManager::OnLevelComplete.Attach([&] { ++completions; });
    VehicleController& computer = Car("AI Player");

    for (const char* type : {"Booster", "Checkpoint", "FinishPoint", "AutoSteerOff"}) {
        SceneObject& volume = Volume(PlainVolume(type));
        Enter(computer, volume);
        Leave(computer);
        // The volumes all stand at the same default place, so each one is removed before the next
        // is made; otherwise the car would enter several at once.
        engine.Destroy(volume);
    }
    // The event is static and outlives the test, while the listener refers to a local counter, so
    // it must be detached before the function ends.
    GameManager::OnLevelComplete.Detach(listener);

    EXPECT_NEAR(player.Body()->VelocityMetresPerSecond().z, 10, 1e-4f);
    EXPECT_TRUE(assist.autoSteer);
    EXPECT_EQ(assist.newSteerAngle, 0.5f);
    EXPECT_FALSE(Playing(registry, "CheckPoint"));
    EXPECT_FALSE(Playing(registry, "wintrigger"));
    EXPECT_EQ(completions, 0);
}

TEST_F(OnTriggerTest, CheckpointAndFinishPlayTheirSoundsAndTheFinishRaisesLevelComplete) {
    VehicleController& car = CurrentCar();
    SceneObject& registry = VolumeSounds();
    int completions = 0;
    const auto listener = GameManager::OnLevelComplete.Attach([&] { ++completions; });

    // The car does not leave the first volume by a call of its own, so the two stand 50 apart and
    // the second Enter takes it from one to the other.
    Enter(car, Volume(PlainVolume("Checkpoint"), {0, 0, 50}));
    EXPECT_TRUE(Playing(registry, "CheckPoint"));
    EXPECT_FALSE(Playing(registry, "wintrigger"));
    Enter(car, Volume(PlainVolume("FinishPoint"), {0, 0, 100}));
    GameManager::OnLevelComplete.Detach(listener);

    EXPECT_TRUE(Playing(registry, "wintrigger"));
    EXPECT_EQ(completions, 1);
}

TEST_F(OnTriggerTest, AFinishWithNobodyListeningStillChimes) {
    VehicleController& car = CurrentCar();
    SceneObject& registry = VolumeSounds();
    GameManager::instance->object().SetActive(false);  // the controller detaches its level-complete step
    Enter(car, Volume(PlainVolume("FinishPoint")));
    EXPECT_TRUE(Playing(registry, "wintrigger"));
}

TEST_F(OnTriggerTest, AutoSteerOffStopsTheAssistButLeavesItEnabled) {
    VehicleController& car = CurrentCar();
    CarAutoSteeringAngle& assist = *GameManager::instance->autoSteering;
    // The assist is switched on first, so the last check shows that the reaction clears its flag
    // and angle without disabling the component.
    assist.SetEnabled(true);
    assist.newSteerAngle = 0.7f;
    Enter(car, Volume(PlainVolume("AutoSteerOff")));
    EXPECT_FALSE(assist.autoSteer);
    EXPECT_EQ(assist.newSteerAngle, 0);
    EXPECT_TRUE(assist.IsEnabled());
}

TEST_F(OnTriggerTest, TypesWithoutAReactionDoNothing) {
    VehicleController& car = CurrentCar();
    car.Body()->SetVelocityMetresPerSecond({0, 0, 10});
    CarAutoSteeringAngle& assist = *GameManager::instance->autoSteering;
    assist.newSteerAngle = 0.5f;
    SceneObject& registry = VolumeSounds();
    float z = 0;
    for (const char* type :
         {"CameraChange", "ResetBike", "Flip", "Coins", "CameraSlopeAngle", "AutoSteerOn", "None"}) {
        // These volumes stay in the scene, so each gets its own place 50 further along and the car
        // meets one type at a time.
        z += 50;
        SceneObject& volume = Volume(PlainVolume(type), {0, 0, z});
        Enter(car, volume);
        EXPECT_TRUE(volume.ActiveSelf()) << type;
    }
    // A booster would have made this 20; together with the assist and the three sounds it covers
    // the reactions tested above.
    EXPECT_NEAR(car.Body()->VelocityMetresPerSecond().z, 10, 1e-4f);
    EXPECT_TRUE(assist.autoSteer);
    EXPECT_EQ(assist.newSteerAngle, 0.5f);
    EXPECT_FALSE(Playing(registry, "CheckPoint"));
    EXPECT_FALSE(Playing(registry, "wintrigger"));
    EXPECT_FALSE(Playing(registry, "flash"));
}

TEST_F(OnTriggerTest, ASlopeCueOfBoosterTypeReactsToNothing) {
    VehicleController& car = CurrentCar();
    car.Body()->SetVelocityMetresPerSecond({0, 0, 10});
    Enter(car, Volume(R"({"type": "SlopAngleTrigger", "fields": {"triggerType": "Booster"}})"));
    // The type alone would double the speed to 20 in an OnTrigger volume; this component carries
    // the same type but must leave the 10 as it is.
    EXPECT_NEAR(car.Body()->VelocityMetresPerSecond().z, 10, 1e-4f);
}

TEST_F(OnTriggerTest, ASideCameraCueAsksForItsViewAndChimesOnEveryEntryOfAnyCar) {
    Controller();
    VehicleController& computer = Car("AI Player");
    SceneObject& cue =
        Volume(R"({"type": "SideCameraView", "fields": {"camPosition": "SideView", "triggerSound": "chime"}},
        {"id": "chime", "type": "AudioSource", "fields": {"playOnActivation": false, "clip": "sounds/CheckPoint.wav"}})");
    AudioSource& chime = *cue.Get<AudioSource>();
    // Each pass ends by stopping the sound and cancelling the pending call, so the second pass
    // succeeds only if the cue starts both again. The visitor is a computer car, which shows that
    // the cue is not limited to the player.
    for (int pass = 0; pass < 2; ++pass) {
        Enter(computer, cue);
        EXPECT_TRUE(chime.IsPlaying()) << "pass " << pass;
        EXPECT_TRUE(GameManager::instance->IsCallPending("MoveBackTowardsMainCamera")) << "pass " << pass;
        chime.Stop();
        GameManager::instance->CancelCall("MoveBackTowardsMainCamera");
        Leave(computer);
    }
}

TEST_F(OnTriggerTest, ACapHidesItsMeshAndLimitsOnlyThePlayerUntilAnotherCap) {
    VehicleController& player = CurrentCar();
    VehicleController& computer = Car("AI Player");
    SceneObject& cap =
        Volume(R"({"type": "MeshRenderer"}, {"type": "MaxSpeedLimit", "fields": {"maxSpeedLimit": 70}})");
    // The mesh is looked at after one frame, which gives the cap time to start and hide it before
    // any car has entered.
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_FALSE(cap.Get<MeshRenderer>()->IsEnabled());

    Enter(computer, cap);
    // 180 is the limit both cars have before any cap applies to them.
    EXPECT_EQ(computer.maxSpeedKmh, 180);
    EXPECT_EQ(player.maxSpeedKmh, 180);
    Enter(player, cap);
    Leave(player);
    EXPECT_EQ(player.maxSpeedKmh, 70) << "the cap stays after leaving";
    // This cap names no limit of its own, so the expected 50 is the component's default, and it
    // replaces the earlier 70.
    Enter(player, Volume(R"({"type": "MaxSpeedLimit"})", {0, 0, 50}));
    EXPECT_EQ(player.maxSpeedKmh, 50);
}

}  // namespace
}  // namespace bw::game::test
