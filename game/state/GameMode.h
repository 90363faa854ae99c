#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

/// The game mode chosen in the menus; saved as its integer value under "gameMode".
enum class GameMode { SimpleStuntMode = 0, GTStuntMode = 1, multiplayer = 2, Parking = 3 };

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::GameMode> {
    static constexpr std::pair<std::string_view, game::GameMode> names[] = {
        {"SimpleStuntMode", game::GameMode::SimpleStuntMode},
        {"GTStuntMode", game::GameMode::GTStuntMode},
        {"multiplayer", game::GameMode::multiplayer},
        {"Parking", game::GameMode::Parking}};
};
}  // namespace bw
