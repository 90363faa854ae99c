#pragma once
// How a car's pedal inputs and brake flags become one drive demand and one brake demand for a
// physics step. Arcade rules: the brake slows a car rolling forward and, held at a standstill,
// drives it backwards; the throttle brakes a car rolling backwards before it drives forward.
namespace bw {

struct PedalInputs {
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    bool alwaysAccelerate = false;
    bool alwaysBrake = false;
    bool permanentBrake = false;
    float forwardSpeedKmh = 0;  // along the car's nose; negative rolling backwards
};

struct PedalDemand {
    float drive = 0;  // -1..1: positive forward, negative in reverse
    float brake = 0;  // 0..1
};

class Pedals {
public:
    /// Slower than this either way counts as standing still.
    static constexpr float kStandstillKmh = 1.0f;

    static PedalDemand Resolve(const PedalInputs& in);
};

}  // namespace bw
