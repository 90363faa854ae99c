#pragma once
// A simple automatic gearbox: reverse when the car is driven backwards, otherwise one gear up
// when the engine passes the shift-up speed and one down when it falls below the shift-down
// speed, never twice within kMinSecondsBetweenShifts (so it does not hunt between two gears).
#include <vector>

namespace bw {

struct GearSet {
    const std::vector<float>& forwardRatios;  // first gear first; at least one
    float reverseRatio;
    float finalDriveRatio;
    float shiftUpRpm;
    float shiftDownRpm;
};

class AutomaticGearbox {
public:
    static constexpr float kMinSecondsBetweenShifts = 0.4f;
    static constexpr int kReverse = -1;

    /// 1 is first gear, kReverse reverse.
    int Gear() const { return gear_; }
    /// Engine turns per wheel turn in the current gear, final drive included.
    float TotalRatio(const GearSet& gears) const;
    /// One step: `wheelRpm` is how fast the wheels turn (either way).
    void Step(const GearSet& gears, bool reverse, float wheelRpm, float seconds);

private:
    int gear_ = 1;
    float secondsSinceShift_ = kMinSecondsBetweenShifts;
};

}  // namespace bw
