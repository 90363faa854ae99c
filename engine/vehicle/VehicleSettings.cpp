/*
 * Gives each engine one lazily added set of vehicle settings, and keeps the button rate a finite,
 * positive number.
 */
#include "engine/vehicle/VehicleSettings.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bw {

VehicleSettings& VehicleSettings::Of(Engine& engine) {
    if (auto* settings = engine.GetSystem<VehicleSettings>()) return *settings;
    return engine.AddSystem(std::make_unique<VehicleSettings>());
}

void VehicleSettings::SetButtonSensitivity(float perSecond) {
    // isfinite has to be asked separately: NaN <= 0 is false, so the second test alone would let
    // NaN through.
    if (!std::isfinite(perSecond) || perSecond <= 0) {
        Log::Warning("VehicleSettings: button sensitivity must be a positive number per second, not " +
                     std::to_string(perSecond) + "; it stays " + std::to_string(buttonSensitivity_));
        return;
    }
    buttonSensitivity_ = perSecond;
}

}  // namespace bw
