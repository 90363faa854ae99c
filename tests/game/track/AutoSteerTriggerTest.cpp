/*
 * Checks the trigger volume that hands a way-point path to the steering assist of the player's
 * car. SetUp leaves the assist switched off at point 3, so that a reset to 0 can be told from no
 * reaction. Each test then builds a volume with Switch, lets a car enter it and looks at the
 * assist and at whether the volume is still active.
 */
#include <gtest/gtest.h>

#include "game/track/CarAutoSteeringAngle.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

class AutoSteerTriggerTest : public TrackTest {
protected:
    void SetUp() override {
        player = &CurrentCar();
        assist = GameManager::instance->autoSteering.Get();
        assist->currentPoint = 3;
        assist->autoSteer = false;
    }
    SceneObject& Switch(const char* type) {
        // "waypoints" refers to the child by its id "path", while FindChild in the test looks it
        // up by its name "Path".
        return Volume(R"({"type": "AutoSteerTrigger", "fields": {"triggerType": ")" + std::string(type) +
                          R"(", "waypoints": "path"}})",
                      {}, R"({"id": "path", "name": "Path", "components": [{"type": "AiWaypointPath"}],
                 "children": [{"name": "P0", "position": [0, 0, 20]}, {"name": "P1", "position": [0, 0, 40]}]})");
    }

    VehicleController* player = nullptr;
    CarAutoSteeringAngle* assist = nullptr;
};

TEST_F(AutoSteerTriggerTest, AnyCarEnteringHandsThePathToThePlayersAssistOnce) {
    SceneObject& volume = Switch("AutoSteerOn");
    const AiWaypointPath* path = volume.FindChild("Path")->Get<AiWaypointPath>();

    // The car entering is not the player's, yet the assist that changes is the player's.
    Enter(Car("AI Player"), volume);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    EXPECT_EQ(assist->pathWaypoints.Get(), path);
    EXPECT_EQ(assist->currentPoint, 0);
    EXPECT_TRUE(assist->autoSteer);
    EXPECT_TRUE(assist->IsEnabled());
    EXPECT_TRUE(player->alwaysAccelerate) << "the assist has started";
    EXPECT_FALSE(volume.ActiveSelf());

    // Cleared by hand so that a second reaction would show as true again.
    assist->autoSteer = false;
    Enter(*player, volume);
    EXPECT_FALSE(assist->autoSteer) << "an inactive switch hears nothing";
}

TEST_F(AutoSteerTriggerTest, ASwitchOfAnotherTypeIgnoresEveryCarAndStays) {
    SceneObject& volume = Switch("AutoSteerOff");
    Enter(*player, volume);
    EXPECT_FALSE(assist->pathWaypoints);
    EXPECT_EQ(assist->currentPoint, 3);
    EXPECT_FALSE(assist->autoSteer);
    EXPECT_FALSE(assist->IsEnabled());
    EXPECT_TRUE(volume.ActiveSelf());
}

}  // namespace
}  // namespace bw::game::test
