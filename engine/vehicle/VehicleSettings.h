#pragma once
// The vehicle module's settings for the engine: how the player drives (on-screen buttons or the
// keyboard, and whether the keyboard was taken up in this launch) and how fast a held on-screen
// button moves its input. They live as long as the engine, across scene loads. Reached with
// VehicleSettings::Of(engine); engine.GetSystem<VehicleSettings>() tells whether any exist yet.
#include <string_view>
#include <utility>

#include "engine/core/EngineSystem.h"
#include "engine/core/EnumNames.h"

namespace bw {

class Engine;

enum class VehicleControllerType {
    TouchButtons,  // the on-screen DrivingButtons
    Keyboard,      // arrows or WASD, Space for the handbrake, LeftShift for nitro (buttons still work)
};

template <>
struct EnumNames<VehicleControllerType> {
    static constexpr std::pair<std::string_view, VehicleControllerType> names[] = {
        {"TouchButtons", VehicleControllerType::TouchButtons}, {"Keyboard", VehicleControllerType::Keyboard}};
};

class VehicleSettings final : public EngineSystem {
public:
    static constexpr float kDefaultButtonSensitivity = 3.0f;

    /// The engine's vehicle settings, added with their defaults on first use.
    static VehicleSettings& Of(Engine& engine);

    VehicleControllerType ControllerType() const { return controllerType_; }
    void SetControllerType(VehicleControllerType type) { controllerType_ = type; }

    /// The player took up the keyboard (a key that asks for it, or a first driving key): keyboard
    /// driving now, and remembered for the rest of the launch, since these settings outlive every
    /// scene load.
    void ChooseKeyboard() {
        controllerType_ = VehicleControllerType::Keyboard;
        keyboardChosen_ = true;
    }
    bool KeyboardChosen() const { return keyboardChosen_; }
    /// What a scene that sets up its driving starts with: the keyboard once chosen, else the buttons.
    VehicleControllerType StartingControllerType() const {
        return keyboardChosen_ ? VehicleControllerType::Keyboard : VehicleControllerType::TouchButtons;
    }

    /// Whether the driving keys have been shown on screen in this launch (they are shown once).
    bool KeysShown() const { return keysShown_; }
    void SetKeysShown() { keysShown_ = true; }

    /// How far a held button moves its input per second (1 takes a full second from 0 to 1).
    float ButtonSensitivity() const { return buttonSensitivity_; }
    /// A value that is not a positive number is logged and changes nothing.
    void SetButtonSensitivity(float perSecond);

private:
    VehicleControllerType controllerType_ = VehicleControllerType::TouchButtons;
    float buttonSensitivity_ = kDefaultButtonSensitivity;
    bool keyboardChosen_ = false;
    bool keysShown_ = false;
};

}  // namespace bw
