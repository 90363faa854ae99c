/*
 * Holds on-screen buttons and scripted keys down for set times and checks the inputs that reach a
 * real car. A held button or key moves its input a little each frame, at a rate taken from the
 * settings for buttons, and letting go moves it back to zero. The settings also record which kind
 * of controller is in use, so tests choose the sensitivity or controller before they run frames
 * and then read the car's fields.
 */
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/vehicle/DrivingButtons.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/engine/vehicle/VehicleFixture.h"

namespace bw::test {
namespace {

// The engine belongs to the base class and so exists before these members. They are built in the
// order of declaration, and the buttons get their car only in the constructor body.
class DrivingButtonsTest : public VehicleTest {
protected:
    DrivingButtonsTest() : car(Car()), buttons(engine.CreateObject("Buttons").Add<DrivingButtons>()) {
        engine.AddSystem(std::make_unique<Input>(keys));
        buttons.SetCar(&car);
    }
    ScriptedInput keys;
    VehicleSettings& settings = VehicleSettings::Of(engine);
    VehicleController& car;
    DrivingButtons& buttons;
};

struct RampCase {
    const char* name;
    float sensitivityPerSecond;
    DrivingButton button;
    double heldSeconds, releasedSeconds;
    // A pointer to member lets one test body read whichever input the button drives.
    float VehicleController::*input;
    float expected;
};

class Ramp : public DrivingButtonsTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(Ramp, AHeldButtonMovesItsInputBySensitivityPerSecondAndBackWhenReleased) {
    const RampCase& c = GetParam();
    settings.SetButtonSensitivity(c.sensitivityPerSecond);
    buttons.SetHeld(c.button, true);
    RunSeconds(c.heldSeconds);
    buttons.SetHeld(c.button, false);
    // With zero released seconds the value is read as the hold left it.
    RunSeconds(c.releasedSeconds);
    EXPECT_NEAR(car.*c.input, c.expected, 1e-4f);
}

// Frames are 1/60 s: 0.1 s is 6 of them.
INSTANTIATE_TEST_SUITE_P(
    Table, Ramp,
    ::testing::Values(
        RampCase{"GasHalfWay", 5, DrivingButton::Gas, 0.1, 0, &VehicleController::throttleInput, 0.5f},
        RampCase{"GasStopsAtFull", 5, DrivingButton::Gas, 0.5, 0, &VehicleController::throttleInput, 1},
        RampCase{"SlowSensitivity", 1, DrivingButton::Gas, 0.5, 0, &VehicleController::throttleInput, 0.5f},
        RampCase{"BrakeReleasedHalfWayBack", 5, DrivingButton::Brake, 0.3, 0.1,
                 &VehicleController::brakeInput, 0.5f},
        RampCase{"LeftIsNegative", 5, DrivingButton::Left, 0.1, 0, &VehicleController::steerInput, -0.5f},
        RampCase{"RightReleasedAllTheWay", 2, DrivingButton::Right, 1, 1, &VehicleController::steerInput, 0},
        RampCase{"SteeringReturnsThreeTimesAsFast", 1, DrivingButton::Right, 0.6, 0.1,
                 &VehicleController::steerInput, 0.3f},
        RampCase{"Nitro", 5, DrivingButton::Nitro, 0.1, 0, &VehicleController::boostInput, 0.5f},
        RampCase{"Handbrake", 10, DrivingButton::Handbrake, 0.05, 0, &VehicleController::handbrakeInput,
                 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingButtonsTest, LeftAndRightTogetherCancel) {
    buttons.SetHeld(DrivingButton::Left, true);
    buttons.SetHeld(DrivingButton::Right, true);
    RunSeconds(0.5);
    EXPECT_EQ(car.steerInput, 0);
}

TEST_F(DrivingButtonsTest, TheFirstDrivingKeyTakesUpTheKeyboardForTheLaunch) {
    // The controller type must not change on just any key, so this one is tried first.
    keys.PressKey(Key::J);  // a key that drives nothing
    RunSeconds(0.1);
    EXPECT_EQ(settings.ControllerType(), VehicleControllerType::TouchButtons);
    EXPECT_EQ(settings.StartingControllerType(), VehicleControllerType::TouchButtons);

    keys.PressKey(Key::W);
    keys.PressKey(Key::A);
    // Half a second is enough for full lock, as steering keys need a third of a second at 3 per
    // second.
    RunSeconds(0.5);
    EXPECT_EQ(settings.ControllerType(), VehicleControllerType::Keyboard);
    EXPECT_EQ(settings.StartingControllerType(), VehicleControllerType::Keyboard)
        << "and for every later scene";
    EXPECT_EQ(car.throttleInput, 1);
    EXPECT_EQ(car.steerInput, -1);
    EXPECT_GT(car.ForwardSpeedKmh(), 1);
}

TEST_F(DrivingButtonsTest, SteeringKeysTurnInAtTheirOwnRateWhateverTheButtonSensitivity) {
    settings.SetButtonSensitivity(1);
    settings.ChooseKeyboard();
    keys.PressKey(Key::D);
    RunSeconds(0.2);
    // 0.2 s at 3 per second gives 0.6, where the button sensitivity of 1 would give only 0.2. The
    // 0.05 s after the release take off 9 * 0.05 = 0.45 and leave 0.15.
    EXPECT_NEAR(car.steerInput, 0.6f, 1e-4f) << "3 per second";
    keys.ReleaseKey(Key::D);
    RunSeconds(0.05);
    EXPECT_NEAR(car.steerInput, 0.15f, 1e-4f) << "and back 9 per second";
}

TEST_F(DrivingButtonsTest, AReleasedButtonLeavesItsInputToOthers) {
    buttons.SetHeld(DrivingButton::Right, true);
    RunSeconds(0.5);
    buttons.SetHeld(DrivingButton::Right, false);
    // The input has to be back at zero before another writer sets it; until then the buttons are
    // still moving it.
    RunSeconds(1);
    EXPECT_EQ(car.steerInput, 0);
    car.steerInput = 0.7f;  // a steering assist
    RunSeconds(0.5);
    EXPECT_EQ(car.steerInput, 0.7f);
}

TEST_F(DrivingButtonsTest, AnotherCarOrHidingLetsGoOfTheInputsInUse) {
    buttons.SetHeld(DrivingButton::Gas, true);
    RunSeconds(0.5);
    ASSERT_EQ(car.throttleInput, 1);
    buttons.SetCar(nullptr);
    // No frame has run since the call, so letting go of the old car must clear its input at once.
    EXPECT_EQ(car.throttleInput, 0);

    // The button is not pressed again here: its held state outlasts the change of car, and the
    // throttle climbs back to full.
    buttons.SetCar(&car);
    RunSeconds(0.5);
    ASSERT_EQ(car.throttleInput, 1);
    buttons.Hide();
    EXPECT_FALSE(buttons.IsHeld(DrivingButton::Gas));
    buttons.SetHeld(DrivingButton::Gas, true);
    EXPECT_FALSE(buttons.IsHeld(DrivingButton::Gas)) << "a hidden button cannot be pressed";
    RunSeconds(1);
    EXPECT_EQ(car.throttleInput, 0);
}

TEST_F(DrivingButtonsTest, ASensitivityThatIsNotPositiveIsRefused) {
    // A refused value leaves the setting as it was, which in a new engine is the default.
    settings.SetButtonSensitivity(-2);
    EXPECT_EQ(settings.ButtonSensitivity(), VehicleSettings::kDefaultButtonSensitivity);
}

}  // namespace
}  // namespace bw::test
