#pragma once

namespace bw {

/// Which way a rotation tween turns towards its end angles.
enum class RotationPath {
    Shortest,  // the smallest turn to the end orientation (whole turns in the angles are dropped)
    Full,      // every degree between the start and end Euler angles: 0 to 720 spins twice
};

}  // namespace bw
