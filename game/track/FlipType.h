#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

/// The stunt a flip ramp asks for; every kind but None runs the same double forward roll.
enum class FlipType {
    None = 0,
    Forward = 1,
    Backward = 2,
    HorizontalClockWise = 3,
    HorizonAntiClockWise = 4,
    RandomFlip = 5,
};

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::FlipType> {
    using T = game::FlipType;
    static constexpr std::pair<std::string_view, T> names[] = {
        {"None", T::None},
        {"Forward", T::Forward},
        {"Backward", T::Backward},
        {"HorizontalClockWise", T::HorizontalClockWise},
        {"HorizonAntiClockWise", T::HorizonAntiClockWise},
        {"RandomFlip", T::RandomFlip}};
};
}  // namespace bw
