#include <gtest/gtest.h>

#include <string_view>

#include "game/audio/SoundsID.h"

namespace bw::game {
namespace {

// Entries in scenes and templates are matched by these texts, so a changed letter silences a sound.
constexpr std::string_view kNamesByNumber[] = {
    "BG",      "FinishCelebration", "ButtonCick",  "CheckPoint", "woho",  "Purchased",  "counter",
    "wasted",  "dooropen",          "doorclose",   "drowning",   "flash", "wintrigger", "reversebeep",
    "landing", "airplanesound",     "coincollect", "carengine",  "door",  "crash"};

TEST(SoundsID, EveryNumberHasItsExactName) {
    for (int number = 0; number < 20; ++number)
        EXPECT_EQ(SoundsIDName(SoundsID(number)), kNamesByNumber[number]) << "number " << number;
    EXPECT_EQ(SoundsIDName(SoundsID(20)), "");
    EXPECT_EQ(SoundsIDName(SoundsID(-1)), "");
}

}  // namespace
}  // namespace bw::game
