#pragma once
// One promotion record of the server's answer.
#include <string>
#include <string_view>
#include <vector>

namespace bw::game {

struct Variables {
    int priority = 0;                 // carried, not used for ordering
    std::string title;                // the promoted game's short name, used in analytics
    std::string file;                 // address of the promotion picture
    std::string link;                 // store address or bare package identifier
    std::string type;                 // "icon", "smartbanner", ... (see UTMTypeFromText)
    std::vector<std::string> screen;  // Screen_Name names that may show it
    int duration = 0;                 // seconds on screen

    bool ShowsOn(std::string_view screenName) const {
        for (const std::string& s : screen)
            if (s == screenName) return true;
        return false;
    }
};

/// The server's answer: its UTM_Data array.
struct UTM_Obj_Class {
    std::vector<Variables> UTM_Data;
};

}  // namespace bw::game
