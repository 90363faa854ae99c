#pragma once
// The game's sounds by name. Registry entries are matched against the name text, never the number.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

enum class SoundsID : int {
    BG = 0,                 // background music
    FinishCelebration = 1,  // the finish sequence
    ButtonCick = 2,         // spelled as the entries spell it: no l
    CheckPoint = 3,
    woho = 4,
    Purchased = 5,
    counter = 6,
    wasted = 7,
    dooropen = 8,
    doorclose = 9,
    drowning = 10,
    flash = 11,
    wintrigger = 12,
    reversebeep = 13,
    landing = 14,
    airplanesound = 15,
    coincollect = 16,
    carengine = 17,
    door = 18,
    crash = 19,
};

/// The id's name text, letter for letter as entries write it ("ButtonCick"); empty for a number
/// outside the enumeration.
std::string_view SoundsIDName(SoundsID id);

}  // namespace bw::game

namespace bw {

template <>
struct EnumNames<game::SoundsID> {
    using S = game::SoundsID;
    static constexpr std::pair<std::string_view, S> names[] = {
        {"BG", S::BG},
        {"FinishCelebration", S::FinishCelebration},
        {"ButtonCick", S::ButtonCick},
        {"CheckPoint", S::CheckPoint},
        {"woho", S::woho},
        {"Purchased", S::Purchased},
        {"counter", S::counter},
        {"wasted", S::wasted},
        {"dooropen", S::dooropen},
        {"doorclose", S::doorclose},
        {"drowning", S::drowning},
        {"flash", S::flash},
        {"wintrigger", S::wintrigger},
        {"reversebeep", S::reversebeep},
        {"landing", S::landing},
        {"airplanesound", S::airplanesound},
        {"coincollect", S::coincollect},
        {"carengine", S::carengine},
        {"door", S::door},
        {"crash", S::crash},
    };
};

}  // namespace bw
