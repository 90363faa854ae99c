#pragma once
// The menus' top bar. For now only its notification: the coin operations raise it after every change
// of the balance, and whatever shows the balance listens to it.
#include "engine/core/Notification.h"

namespace bw::game {

class TopBar {
public:
    /// Raised after every change of the coin balance through CashManager.
    static inline Notification<> onUpdateCoins;
};

}  // namespace bw::game
