#pragma once
// One input of a car moved toward its goal at a fixed rate, and handed to the car only while it
// is in use: while away from 0, and once more in the step it comes back to 0. So a released
// button leaves the input to whoever else writes it (a steering assist, a computer driver).
#include "engine/vehicle/Approach.h"

namespace bw {

class RampedInput {
public:
    float Value() const { return value_; }
    void Step(float goal, float maxStep) { value_ = MoveTowards(value_, goal, maxStep); }
    void WriteTo(float& carInput) {
        if (value_ != 0 || wasInUse_) carInput = value_;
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
