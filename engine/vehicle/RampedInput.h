#pragma once
// One input of a car moved toward its goal at a fixed rate, and handed to the car only while it
// is in use: while away from 0, and once more in the step it comes back to 0. So a released
// button leaves the input to whoever else writes it (a steering assist, a computer driver).
#include <cmath>

#include "engine/vehicle/Approach.h"

namespace bw {

class RampedInput {
public:
    float Value() const { return value_; }
    void Step(float goal, float maxStep) { value_ = MoveTowards(value_, goal, maxStep); }
    /// Toward `goal` by at most `turnInStep` away from 0, but by `returnStep` on the way back to 0
    /// (a goal nearer 0, or on the other side, which is reached through 0).
    void Step(float goal, float turnInStep, float returnStep) {
        const bool otherSide = goal * value_ < 0;
        if (value_ != 0 && (otherSide || std::fabs(goal) < std::fabs(value_))) {
            value_ = MoveTowards(value_, otherSide ? 0.0f : goal, returnStep);
        } else {
            value_ = MoveTowards(value_, goal, turnInStep);
        }
    }
    /// `scale` multiplies what the car gets (the steering's share of the lock at speed).
    void WriteTo(float& carInput, float scale = 1) {
        if (value_ != 0 || wasInUse_) carInput = value_ * scale;
        wasInUse_ = value_ != 0;
    }
    /// Back to 0 at once, and the car's input too if this was using it.
    void Release(float& carInput) {
        if (wasInUse_) carInput = 0;
        value_ = 0;
        wasInUse_ = false;
    }

private:
    float value_ = 0;
    bool wasInUse_ = false;
};

}  // namespace bw
