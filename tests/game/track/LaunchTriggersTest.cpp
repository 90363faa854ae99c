// The one-shot launchers towards a landing or the finish, and the down-force volume.
#include <gtest/gtest.h>

#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

// One launcher type. The flag decides both whether the launcher is given a finish camera and
// whether that camera is expected to appear.
struct LaunchCase {
    const char* type;
    bool showsFinishCamera;
};

class LaunchTest : public TrackTest, public ::testing::WithParamInterface<LaunchCase> {
protected:
    /// A launcher at (0, 0, 40) whose movePoint lies `toTarget` from its centre, with an inactive
    /// finish camera beside it for the type that has one.
    SceneObject& Launcher(Vec3 toTarget) {
        // The leading comma is needed because this text follows the movePoint member. The camera
        // child itself is made for both types, so the tests can also check that it stays hidden
        // where no field names it.
        const std::string camera = GetParam().showsFinishCamera ? R"(, "finishCamera": "finishCamera")" : "";
        return Volume(R"({"type": ")" + std::string(GetParam().type) +
                          R"(", "fields": {"movePoint": "target")" + camera + "}}",
                      {0, 0, 40},
                      R"({"id": "target", "name": "Target", "position": )" + Json(toTarget) +
                          R"(}, {"id": "finishCamera", "name": "FinishCamera", "active": false})");
    }
    Vec3 Velocity(const VehicleController& car) const { return car.Body()->VelocityMetresPerSecond(); }
};

TEST_P(LaunchTest, ThePlayersFirstEntryThrowsTheCarAtTheTargetAndLaterOnesDoNothing) {
    VehicleController& player = CurrentCar();
    VehicleController& computer = Car("AI Player");
    SceneObject& launcher = Launcher({30, 40, 0});
    SceneObject& finishCamera = *launcher.FindChild("FinishCamera");

    // The computer car goes first: if its entry used up the single launch, the player's throw
    // below would fail.
    Enter(computer, launcher);
    EXPECT_NEAR(Velocity(computer).Length(), 0, 1e-5f);
    EXPECT_FALSE(finishCamera.ActiveSelf()) << "a computer car does not use up the launch";
    Leave(computer);

    Enter(player, launcher);
    const Vec3 thrown = Velocity(player);
    // The target is (30, 40, 0) away, a distance of 50, so the direction is (0.6, 0.8, 0). The
    // expected (27, 36, 0) is that direction at 45 metres per second.
    EXPECT_NEAR(thrown.x, 27, 1e-3f);
    EXPECT_NEAR(thrown.y, 36, 1e-3f);
    EXPECT_NEAR(thrown.z, 0, 1e-3f);
    EXPECT_EQ(finishCamera.ActiveSelf(), GetParam().showsFinishCamera);

    Leave(player);
    // The car is stopped so that a second throw would show; without this the speed left from the
    // first could not be told from a new one.
    player.Body()->SetVelocityMetresPerSecond({0, 0, 0});
    Enter(player, launcher);
    EXPECT_NEAR(Velocity(player).Length(), 0, 1e-5f);
}

TEST_P(LaunchTest, ACarRightOnTheTargetGetsNoDirectionToGoIn) {
    VehicleController& player = CurrentCar();
    Enter(player, Launcher({0, 0, 0}));
    // An offset of zero length cannot be normalised. A division by that length would give NaN,
    // which also fails this comparison.
    EXPECT_NEAR(Velocity(player).Length(), 0, 1e-5f);
}

TEST_P(LaunchTest, WithoutATargetNothingIsThrown) {
    VehicleController& player = CurrentCar();
    // The car arrives moving, so the last check can tell a velocity left alone from one
    // overwritten with zero.
    player.Body()->SetVelocityMetresPerSecond({0, 0, 10});
    LogCapture log;
    Enter(player, Volume(R"({"type": ")" + std::string(GetParam().type) + R"("})"));
    EXPECT_TRUE(log.Contains("no movePoint"));
    EXPECT_NEAR(Velocity(player).z, 10, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Table, LaunchTest,
                         ::testing::Values(LaunchCase{"VelocityDirectionTrigger", false},
                                           LaunchCase{"MoveTowardPositionTrigger", true}),
                         [](const auto& i) { return std::string{i.param.type}; });

using DownForceTriggerTest = TrackTest;

TEST_F(DownForceTriggerTest, EveryEntryOfThePlayerSetsTheDownForceAndItStays) {
    VehicleController& player = CurrentCar();
    VehicleController& computer = Car("AI Player");
    computer.downForce = 10;
    SceneObject& volume = Volume(R"({"type": "DownForceTrigger", "fields": {"downForce": 120}})");

    Enter(computer, volume);
    EXPECT_EQ(computer.downForce, 10);
    Enter(player, volume);
    Leave(player);
    EXPECT_EQ(player.downForce, 120);
    // A different value is put in between the visits, so the second 120 can only come from the
    // second entry. Unlike the launchers, this volume is not used up.
    player.downForce = 50;
    Enter(player, volume);
    EXPECT_EQ(player.downForce, 120);
}

}  // namespace
}  // namespace bw::game::test
