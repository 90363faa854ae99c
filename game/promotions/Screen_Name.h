/*
 * Defines the screens and their names in one place, and turns a screen into its text. Promotion
 * widgets use that text to match records to their screen and to build event names and referral
 * tags. The enum values double as positions in the name table, so the two must be kept in step.
 */
#pragma once
// The screens a promotion may be shown on; records list them by these names.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

// The values must run from 0 without gaps, because ScreenNameText uses them as indexes. Add a new
// screen at the end, here and in the table.
enum class Screen_Name {
    MainMenu = 0,
    Garage = 1,
    ModeSelection = 2,
    GameQuit = 3,
    Pause = 4,
    LevelFail = 5,
    Complete = 6,
    SubModeSelection = 7,
    LevelSelection = 8,
    SettingPanel = 9,
    Store = 10,
    PlayerProfile = 11,
    LoadingScreen = 12,
    DailyTask = 13,
};

}  // namespace bw::game

namespace bw {

// A specialization has to stand in a namespace enclosing its template, which is why bw::game is
// closed and reopened around it.
template <>
struct EnumNames<game::Screen_Name> {
    using S = game::Screen_Name;
    // Row n must describe the screen with value n. Changing a name here also changes which records
    // match and what the events are called.
    static constexpr std::pair<std::string_view, S> names[] = {{"MainMenu", S::MainMenu},
                                                               {"Garage", S::Garage},
                                                               {"ModeSelection", S::ModeSelection},
                                                               {"GameQuit", S::GameQuit},
                                                               {"Pause", S::Pause},
                                                               {"LevelFail", S::LevelFail},
                                                               {"Complete", S::Complete},
                                                               {"SubModeSelection", S::SubModeSelection},
                                                               {"LevelSelection", S::LevelSelection},
                                                               {"SettingPanel", S::SettingPanel},
                                                               {"Store", S::Store},
                                                               {"PlayerProfile", S::PlayerProfile},
                                                               {"LoadingScreen", S::LoadingScreen},
                                                               {"DailyTask", S::DailyTask}};
};

}  // namespace bw

namespace bw::game {

// Looks the name up by position without a search: Pause is 4, so row 4 gives "Pause". The value
// must be one of the listed screens, as nothing checks the range. The returned view points at a
// literal and stays valid.
constexpr std::string_view ScreenNameText(Screen_Name screen) {
    return EnumNames<Screen_Name>::names[int(screen)].first;
}

}  // namespace bw::game
