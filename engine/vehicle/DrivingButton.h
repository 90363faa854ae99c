/*
 * Lists the buttons in an order that doubles as array indices, so values must run from 0 without
 * gaps, and the count and the name pairs must change with them.
 */
#pragma once
// The on-screen driving buttons.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw {

enum class DrivingButton { Gas, Brake, Left, Right, Nitro, Handbrake };

inline constexpr int kDrivingButtonCount = 6;

template <>
struct EnumNames<DrivingButton> {
    static constexpr std::pair<std::string_view, DrivingButton> names[] = {
        {"Gas", DrivingButton::Gas},     {"Brake", DrivingButton::Brake},
        {"Left", DrivingButton::Left},   {"Right", DrivingButton::Right},
        {"Nitro", DrivingButton::Nitro}, {"Handbrake", DrivingButton::Handbrake}};
};

}  // namespace bw
