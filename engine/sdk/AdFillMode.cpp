/*
 * Turns a setting's text into a fill mode by exact, case-sensitive match; other text, even empty,
 * is logged and gives the caller's fallback.
 */
#include "engine/sdk/AdFillMode.h"

#include <string>

#include "engine/core/Log.h"

namespace bw {

AdFillMode ParseAdFillMode(std::string_view text, AdFillMode fallback) {
    if (text == "fill") return AdFillMode::Fill;
    if (text == "nofill") return AdFillMode::NoFill;
    if (text == "fail") return AdFillMode::FailToShow;
    Log::Error("unknown ad fill mode '" + std::string(text) +
               "' (expected fill, nofill or fail); using the default");
    return fallback;
}

}  // namespace bw
