/*
 * Credits the video reward through CashManager first, so the coins are given even when no
 * MenuManager exists to show the popup.
 */
#include "game/menus/VideoCoins.h"

#include "game/menus/MenuManager.h"
#include "game/state/CashManager.h"

namespace bw::game {

void GiveVideoCoins() {
    CashManager::DebitMPCoins(kVideoRewardCoins);
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowMessagePopup("", "You have earned 1000 coins!", "");
}

}  // namespace bw::game
