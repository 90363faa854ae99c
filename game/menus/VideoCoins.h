#pragma once
// The coins a watched rewarded video gives on the menus (main menu and coins popup alike).
namespace bw::game {

inline constexpr int kVideoRewardCoins = 1000;

/// Adds the coins (the top bars hear of it) and tells the player in the message popup.
void GiveVideoCoins();

}  // namespace bw::game
