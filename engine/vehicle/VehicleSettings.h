#pragma once
// The vehicle module's settings for the engine: how the player drives (on-screen buttons or the
// keyboard) and how fast a held on-screen button moves its input. Reached with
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

    /// How far a held button moves its input per second (1 takes a full second from 0 to 1).
    float ButtonSensitivity() const { return buttonSensitivity_; }
    /// A value that is not a positive number is logged and changes nothing.
    void SetButtonSensitivity(float perSecond);

private:
    VehicleControllerType controllerType_ = VehicleControllerType::TouchButtons;
    float buttonSensitivity_ = kDefaultButtonSensitivity;
};

}  // namespace bw
