#pragma once
// The input logic of the on-screen driving buttons (gas, brake, left, right, nitro, handbrake)
// for the current car. UI widgets report presses with SetHeld; every frame each input moves
// toward its goal (±1 while held, 0 when released) by the settings' button sensitivity per
// second, and steering three times as fast on its way back to the centre. With the controller
// type Keyboard the keys count as held buttons too: Up/W gas, Down/S brake, Left/A and Right/D
// steering, Space handbrake, LeftShift nitro. The first of those keys pressed while on the
// buttons switches to the keyboard for the rest of the launch (VehicleSettings::ChooseKeyboard).
//
// An input is written to the car only while it is away from 0 (and once as it returns to 0),
// so game code and assists may drive the inputs the player leaves alone.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/vehicle/DrivingButton.h"
#include "engine/vehicle/RampedInput.h"
#include "engine/vehicle/VehicleController.h"

namespace bw {

class DrivingButtons final : public Behaviour {
public:
    Handle<VehicleController> car;  // the car the buttons drive

    static void Describe(FieldTable<DrivingButtons>& t) { t.Field("car", &DrivingButtons::car); }

    /// Drives another car (or none): the inputs in use on the old car go back to 0, and the
    /// ramps start again from 0.
    void SetCar(VehicleController* newCar);
    VehicleController* Car() const { return car.Get(); }

    void SetHeld(DrivingButton button, bool held);
    bool IsHeld(DrivingButton button) const { return held_[Index(button)]; }

    /// Shown or hidden is for the UI to read; hiding releases every held button.
    void Show() { shown_ = true; }
    void Hide();
    bool IsShown() const { return shown_; }

    /// The ramped values now: gas, brake, nitro and handbrake 0..1, steering -1..1.
    float Gas() const { return gas_.Value(); }
    float Brake() const { return brake_.Value(); }
    float Steering() const { return steer_.Value(); }
    float Nitro() const { return nitro_.Value(); }
    float Handbrake() const { return handbrake_.Value(); }

protected:
    void OnFrame() override;
    void OnDeactivated() override;

private:
    static int Index(DrivingButton button) { return static_cast<int>(button); }
    bool Pressed(DrivingButton button, bool keyboard) const;
    bool DrivingKeyWentDown() const;
    void ReleaseInputs();

    std::array<bool, kDrivingButtonCount> held_{};
    RampedInput gas_, brake_, steer_, nitro_, handbrake_;
    bool shown_ = true;
};

}  // namespace bw
