#pragma once
// The six kinds of promotion. A record's type text maps onto them; anything else is an icon.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

enum class UTM_Type {
    icon = 0,
    smartbanner = 1,
    native = 2,
    interstitial = 3,
    videoNative = 4,
    videoFullScreen = 5
};

inline constexpr int kUTMTypeCount = 6;

/// "icon", "smartbanner", "native", "interstitial", "native_video", "video"; any other text: icon.
constexpr UTM_Type UTMTypeFromText(std::string_view text) {
    if (text == "smartbanner") return UTM_Type::smartbanner;
    if (text == "native") return UTM_Type::native;
    if (text == "interstitial") return UTM_Type::interstitial;
    if (text == "native_video") return UTM_Type::videoNative;
    if (text == "video") return UTM_Type::videoFullScreen;
    return UTM_Type::icon;
}

}  // namespace bw::game

namespace bw {

template <>
struct EnumNames<game::UTM_Type> {
    static constexpr std::pair<std::string_view, game::UTM_Type> names[] = {
        {"icon", game::UTM_Type::icon},
        {"smartbanner", game::UTM_Type::smartbanner},
        {"native", game::UTM_Type::native},
        {"interstitial", game::UTM_Type::interstitial},
        {"videoNative", game::UTM_Type::videoNative},
        {"videoFullScreen", game::UTM_Type::videoFullScreen}};
};

}  // namespace bw

namespace bw::game {

/// The kind's name as declared ("videoNative"), as analytics events and referral tags spell it.
constexpr std::string_view UTMTypeName(UTM_Type type) {
    return EnumNames<UTM_Type>::names[int(type)].first;
}

}  // namespace bw::game
