#pragma once
// The coin operations on DataManager::instance's balance. The names keep the game's own sense:
// DebitMPCoins adds coins (rewards), CreditMPCoins takes them away (purchases).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class CashManager final : public Behaviour {
public:
    bool giveFreeGold = false;  // an authored option; no operation reads it

    static void Describe(FieldTable<CashManager>& t) { t.Field("giveFreeGold", &CashManager::giveFreeGold); }

    /// Adds `amount` coins, stores the balance and raises TopBar::onUpdateCoins.
    static void DebitMPCoins(int amount);
    /// Takes `amount` coins away, stores the balance and raises TopBar::onUpdateCoins. The balance
    /// is not bounded below: callers check it before paying.
    static void CreditMPCoins(int amount);
    /// The coin balance; 0 when there is no saved state.
    static int CheckMPCoins();
};

}  // namespace bw::game
