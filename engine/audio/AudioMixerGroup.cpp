/*
 * Stores a mixer group's named values and turns the volume ones into a single gain factor. Values
 * are limited when written, so reading and mixing can use them as they stand.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <cmath>

#include "engine/audio/Gain.h"
#include "engine/core/Log.h"

namespace bw {

// For a volume, 30 becomes 20 and -100 becomes -80. Clamping lets NaN through, so both callers
// deal with values that are not finite first.
float AudioMixerGroup::Limited(float value, MixerParameterUse use) {
    return use == MixerParameterUse::Volume ? std::clamp(value, kSilenceDecibels, kLoudestDecibels) : value;
}

void AudioMixerGroup::AddParameter(std::string name, float value, MixerParameterUse use) {
    if (!std::isfinite(value)) value = 0;
    parameters_.insert_or_assign(std::move(name), Parameter{Limited(value, use), use});
}

bool AudioMixerGroup::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::Warning("mixer group '" + name_ + "' has no parameter '" + std::string(name) + "'");
        return false;
    }
    if (!std::isfinite(value)) {
        Log::Warning("mixer group '" + name_ + "': parameter '" + std::string(name) +
                     "' ignored a value that is not finite");
        return false;
    }
    it->second.value = Limited(value, it->second.use);
    return true;
}

bool AudioMixerGroup::GetFloat(std::string_view name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

float AudioMixerGroup::VolumeFactor() const {
    float factor = 1.0f;
    // Gains multiply, so -20 dB and +20 dB give 0.1 × 10 = 1. A single volume at the silence limit
    // gives 0 and mutes the group whatever the others say.
    for (const auto& [name, parameter] : parameters_)
        if (parameter.use == MixerParameterUse::Volume) factor *= DecibelsToGain(parameter.value);
    return factor;
}

}  // namespace bw
