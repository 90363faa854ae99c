#include "engine/vehicle/DrivingButtons.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/vehicle/VehicleSettings.h"

namespace bw {
namespace {

// Unknown fills the second place of a button that has one key.
std::array<Key, 2> KeysOf(DrivingButton button) {
    switch (button) {
        case DrivingButton::Gas:
            return {Key::UpArrow, Key::W};
        case DrivingButton::Brake:
            return {Key::DownArrow, Key::S};
        case DrivingButton::Left:
            return {Key::LeftArrow, Key::A};
        case DrivingButton::Right:
            return {Key::RightArrow, Key::D};
        case DrivingButton::Nitro:
            return {Key::LeftShift, Key::Unknown};
        case DrivingButton::Handbrake:
            return {Key::Space, Key::Unknown};
    }
    return {Key::Unknown, Key::Unknown};
}

// Steering goes back toward the centre this many times as fast as it turns in, so a released
// button or key straightens the car at once rather than over a second.
constexpr float kSteerReturnSpeedup = 3.0f;
// Held steering keys turn the input in this much per second whatever the button sensitivity: the
// lock narrows with speed, so a quick key stays gentle on the road and still answers in time.
constexpr float kKeySteeringPerSecond = 3.0f;

constexpr DrivingButton kAllButtons[] = {DrivingButton::Gas,   DrivingButton::Brake,
                                         DrivingButton::Left,  DrivingButton::Right,
                                         DrivingButton::Nitro, DrivingButton::Handbrake};

}  // namespace

void DrivingButtons::SetCar(VehicleController* newCar) {
    if (car.Get() == newCar) return;
    ReleaseInputs();
    car = newCar;
}

void DrivingButtons::SetHeld(DrivingButton button, bool held) {
    if (held && !shown_) return;  // a hidden button cannot be pressed
    held_[Index(button)] = held;
}

void DrivingButtons::Hide() {
    shown_ = false;
    held_.fill(false);
}

bool DrivingButtons::Pressed(DrivingButton button, bool keyboard) const {
    if (held_[Index(button)]) return true;
    if (!keyboard) return false;
    const Input* input = engine().GetSystem<Input>();
    if (!input) return false;
    for (Key key : KeysOf(button))
        if (IsValidKey(key) && input->KeyHeld(key)) return true;
    return false;
}

bool DrivingButtons::DrivingKeyWentDown() const {
    const Input* input = engine().GetSystem<Input>();
    if (!input) return false;
    for (DrivingButton button : kAllButtons)
        for (Key key : KeysOf(button))
            if (IsValidKey(key) && input->KeyDown(key)) return true;
    return false;
}

void DrivingButtons::OnFrame() {
    VehicleSettings& settings = VehicleSettings::Of(engine());
    // On a desktop the keyboard is found by using it: the first driving key takes it up.
    if (settings.ControllerType() != VehicleControllerType::Keyboard && DrivingKeyWentDown())
        settings.ChooseKeyboard();
    const bool keyboard = settings.ControllerType() == VehicleControllerType::Keyboard;
    const float step = settings.ButtonSensitivity() * clock().DeltaTime();
    auto goal = [&](DrivingButton button) { return Pressed(button, keyboard) ? 1.0f : 0.0f; };

    gas_.Step(goal(DrivingButton::Gas), step);
    brake_.Step(goal(DrivingButton::Brake), step);
    const bool steeringByKey =
        keyboard && !held_[Index(DrivingButton::Left)] && !held_[Index(DrivingButton::Right)];
    const float steerStep = steeringByKey ? kKeySteeringPerSecond * clock().DeltaTime() : step;
    steer_.Step(goal(DrivingButton::Right) - goal(DrivingButton::Left), steerStep,
                steerStep * kSteerReturnSpeedup);
    nitro_.Step(goal(DrivingButton::Nitro), step);
    handbrake_.Step(goal(DrivingButton::Handbrake), step);

    VehicleController* driven = car.Get();
    if (!driven) return;
    gas_.WriteTo(driven->throttleInput);
    brake_.WriteTo(driven->brakeInput);
    // Full steering turns the wheels to the grip-limited lock, a few degrees at road speeds.
    const float lock = driven->SteerLockDegrees();
    steer_.WriteTo(driven->steerInput, lock > 0 ? driven->GripSteerLockDegrees() / lock : 1.0f);
    nitro_.WriteTo(driven->boostInput);
    handbrake_.WriteTo(driven->handbrakeInput);
}

void DrivingButtons::OnDeactivated() {
    held_.fill(false);
    ReleaseInputs();
}

void DrivingButtons::ReleaseInputs() {
    VehicleController* driven = car.Get();
    float noCar = 0;
    gas_.Release(driven ? driven->throttleInput : noCar);
    brake_.Release(driven ? driven->brakeInput : noCar);
    steer_.Release(driven ? driven->steerInput : noCar);
    nitro_.Release(driven ? driven->boostInput : noCar);
    handbrake_.Release(driven ? driven->handbrakeInput : noCar);
}

}  // namespace bw
