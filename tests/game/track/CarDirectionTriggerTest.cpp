/*
 * Checks the wrong-way warning by turning a car about the vertical axis, putting it inside a
 * direction trigger and reading whether the controller's warning object is active. SetUp makes the
 * current car and the stretch, then runs two seconds so that entry falls well after the start.
 * Each test sets the heading before Enter and then runs the engine just past the check it is
 * interested in.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiText.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

// A stretch of track whose forward axis is +Z, entered long after it started.
class CarDirectionTriggerTest : public TrackTest {
protected:
    void SetUp() override {
        player = &CurrentCar();
        stretch = &Volume(R"({"type": "CarDirectionTrigger"})", {0, 0, 40}, "", {10, 4, 40});
        engine.RunFor(2);
    }
    bool Warned() const { return GameManager::instance->wrongDirectionObj->object().ActiveSelf(); }
    // Changes the heading alone and keeps the position, so a car already inside the stretch stays
    // inside. Yaw 0 looks along the stretch and 180 against it.
    void Face(float yawDegrees) {
        player->Body()->SetPose(player->transform().Position(), Quat::FromEuler({0, yawDegrees, 0}));
    }

    VehicleController* player = nullptr;
    SceneObject* stretch = nullptr;
};

TEST_F(CarDirectionTriggerTest,
       DrivingAgainstTheStretchWarnsAtTheFirstCheckAndTurningRoundClearsItAtTheNext) {
    Face(180);
    Enter(*player, *stretch);
    engine.RunFor(0.1);
    EXPECT_TRUE(Warned()) << "the first check after entering";

    Face(0);
    // This ends 0.4 s after entry, before the second check; the next 0.3 s carries the clock to
    // 0.7 s, past it.
    engine.RunFor(0.3);
    EXPECT_TRUE(Warned()) << "the next check is half a second after the first";
    engine.RunFor(0.3);
    EXPECT_FALSE(Warned());
}

TEST_F(CarDirectionTriggerTest, AWarningStaysAfterTheCarLeaves) {
    Face(150);
    Enter(*player, *stretch);
    engine.RunFor(0.1);
    ASSERT_TRUE(Warned());
    Leave(*player);
    // Turned the right way for a whole second, the car would clear the warning if the checks still
    // ran outside the stretch.
    Face(0);
    engine.RunFor(1);
    EXPECT_TRUE(Warned());
}

TEST_F(CarDirectionTriggerTest, OtherCarsAreOnlyLogged) {
    VehicleController& computer = Car("AI Player");
    computer.Body()->SetPose(computer.transform().Position(), Quat::FromEuler({0, 180, 0}));
    LogCapture log;
    Enter(computer, *stretch);
    engine.RunFor(1);
    EXPECT_TRUE(log.ContainsExactly("AI Player is triggered with direction trigger"));
    EXPECT_FALSE(Warned());
}

}  // namespace
}  // namespace bw::game::test
