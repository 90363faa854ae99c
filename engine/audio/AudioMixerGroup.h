#pragma once
// A named mixer group that sources play through. Its parameters are named floats that the game
// sets by name ("SFXVolume"); the volume ones are in dB and scale every source of the group.
#include <map>
#include <string>
#include <string_view>

namespace bw {

enum class MixerParameterUse {
    Volume,  // dB, clamped to kSilenceDecibels..kLoudestDecibels; scales the group's sources
    Other,   // kept and read back, but leaves the mix alone
};

class AudioMixerGroup {
public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    /// Declares a parameter with its starting value; declaring a name again replaces it.
    void AddParameter(std::string name, float value = 0.0f,
                      MixerParameterUse use = MixerParameterUse::Volume);
    /// False (logged, nothing changed) for an unknown name or a value that is not finite.
    bool SetFloat(std::string_view name, float value);
    /// False, with `value` untouched, for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;

    /// The product of 10^(dB/20) over the volume parameters; 1 when there are none.
    float VolumeFactor() const;

private:
    struct Parameter {
        float value;
        MixerParameterUse use;
    };
    static float Limited(float value, MixerParameterUse use);

    std::string name_;
    std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace bw
