#pragma once
// Why a level failed: the failed panel tells the player.
#include <string_view>

namespace bw::game {

enum class LevelFailCause {
    FellInSea,    // the car sank: the chase camera went under the sea surface
    HitObstacle,  // a parking obstacle was touched
};

/// The failed panel's line for a cause.
constexpr std::string_view FailHint(LevelFailCause cause) {
    switch (cause) {
        case LevelFailCause::HitObstacle:
            return "You hit an obstacle!";
        case LevelFailCause::FellInSea:
            break;
    }
    return "You fell into the sea!";
}

}  // namespace bw::game
