/*
 * Names the choice of driven axles and pairs each value with its text; a new value needs its own
 * pair.
 */
#pragma once
// Which wheels the engine drives.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw {

enum class DriveWheels { Front, Rear, All };

template <>
struct EnumNames<DriveWheels> {
    static constexpr std::pair<std::string_view, DriveWheels> names[] = {
        {"Front", DriveWheels::Front}, {"Rear", DriveWheels::Rear}, {"All", DriveWheels::All}};
};

}  // namespace bw
