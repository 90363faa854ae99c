#pragma once
// How the local ad network answers loads: the runner's --ads setting.
#include <string_view>

namespace bw {

enum class AdFillMode {
    Fill,        // loads succeed and their ads show
    NoFill,      // loads complete without an ad
    FailToShow,  // loads succeed, but every show fails
};

/// "fill", "nofill" or "fail"; anything else logs an error and gives `fallback`.
AdFillMode ParseAdFillMode(std::string_view text, AdFillMode fallback = AdFillMode::Fill);

}  // namespace bw
