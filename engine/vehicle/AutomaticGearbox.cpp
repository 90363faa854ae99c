/*
 * Picks the gear from wheel speed, using TotalRatio to turn wheel rpm into engine rpm. Forward
 * shifts go one gear at a time, with a minimum pause between them.
 */
#include "engine/vehicle/AutomaticGearbox.h"

#include <algorithm>

namespace bw {

float AutomaticGearbox::TotalRatio(const GearSet& gears) const {
    if (gear_ == kReverse) return gears.reverseRatio * gears.finalDriveRatio;
    return gears.forwardRatios[size_t(gear_ - 1)] * gears.finalDriveRatio;
}

void AutomaticGearbox::Step(const GearSet& gears, bool reverse, float wheelRpm, float seconds) {
    secondsSinceShift_ += seconds;
    if (reverse) {
        // Reverse engages without waiting for the pause, and does not restart it.
        gear_ = kReverse;
        return;
    }
    const int topGear = int(gears.forwardRatios.size());
    gear_ = std::clamp(gear_, 1, topGear);  // also leaves reverse for first gear
    if (secondsSinceShift_ < kMinSecondsBetweenShifts) return;
    const float rpm = wheelRpm * TotalRatio(gears);
    if (rpm > gears.shiftUpRpm && gear_ < topGear) {
        ++gear_;
        secondsSinceShift_ = 0;
    } else if (rpm < gears.shiftDownRpm && gear_ > 1) {
        // Only when the lower gear keeps the engine clear of the shift-up speed.
        const float lowerRpm = wheelRpm * gears.forwardRatios[size_t(gear_ - 2)] * gears.finalDriveRatio;
        // With a final drive of 4, ratios 4 and 2 and 300 wheel rpm, second gives 2400 and first
        // 4800; a shift-up speed of 4000 keeps second.
        if (lowerRpm < gears.shiftUpRpm) {
            --gear_;
            secondsSinceShift_ = 0;
        }
    }
}

}  // namespace bw
