#include "game/state/CashManager.h"

#include "engine/core/Log.h"
#include "game/menus/TopBar.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

// Held to the int range so a tampered or huge balance cannot wrap around.
void ChangeBalance(long long change) {
    if (!DataManager::instance) {
        Log::Warning("CashManager: no DataManager, the coin balance is left as it is");
        return;
    }
    GameData& data = DataManager::instance->gameData;
    data.MPCoin(SaturatingAdd(data.MPCoin(), change));
    TopBar::onUpdateCoins.Raise();
}

}  // namespace

void CashManager::DebitMPCoins(int amount) {
    ChangeBalance(amount);
}

void CashManager::CreditMPCoins(int amount) {
    ChangeBalance(-static_cast<long long>(amount));
}

int CashManager::CheckMPCoins() {
    return DataManager::instance ? DataManager::instance->gameData.MPCoin() : 0;
}

}  // namespace bw::game
