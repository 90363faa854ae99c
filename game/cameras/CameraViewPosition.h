#pragma once
// The views a camera volume can ask for.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

enum class CameraViewPosition { FrontView = 0, SideView = 1, RearView = 2 };

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::CameraViewPosition> {
    static constexpr std::pair<std::string_view, game::CameraViewPosition> names[] = {
        {"FrontView", game::CameraViewPosition::FrontView},
        {"SideView", game::CameraViewPosition::SideView},
        {"RearView", game::CameraViewPosition::RearView}};
};
}  // namespace bw
