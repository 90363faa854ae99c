#pragma once
// Addresses the menus hand to the system through the application services, which refuse anything
// that is not a plain web or app-store address.
#include <string_view>

namespace bw {
class Engine;
}

namespace bw::game {

/// The store's page of an app, followed by the application identifier.
inline constexpr std::string_view kStoreDetailsAddress = "https://store.breakwater.example/apps/details?id=";
// The publisher's addresses (configuration values).
inline constexpr std::string_view kMoreGamesAddress =
    "https://store.breakwater.example/developer?id=Breakwater+Games";
inline constexpr std::string_view kPrivacyAddress = "https://breakwater.example/privacy";
inline constexpr std::string_view kFacebookAddress = "https://social-one.example/breakwatergames";
inline constexpr std::string_view kTwitterAddress = "https://social-two.example/breakwatergames";
inline constexpr std::string_view kYoutubeAddress = "https://videos.example/@breakwatergames";
inline constexpr std::string_view kInstagramAddress = "https://pictures.example/breakwatergames";
// The store pages of two other games of the publisher.
inline constexpr std::string_view kKestrelAddress =
    "https://store.breakwater.example/apps/details?id=com.breakwater.kestrel";
inline constexpr std::string_view kSkyrunAddress =
    "https://store.breakwater.example/apps/details?id=com.breakwater.skyrun";

/// Opens `address` when it is not empty.
void OpenLinkAddress(Engine& engine, std::string_view address);
/// Opens `address` only when the device can reach the network.
void OpenLinkIfReachable(Engine& engine, std::string_view address);
/// Opens this game's page in the app store.
void OpenStorePage(Engine& engine);
bool NetworkReachable(Engine& engine);

}  // namespace bw::game
