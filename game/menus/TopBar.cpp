#include "game/menus/TopBar.h"

#include <string>

#include "game/menus/MenuManager.h"
#include "game/state/CashManager.h"

namespace bw::game {
namespace {

void RaisePopup(UIPopupsType type) {
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowUIPopups(menus->GetAbstractUIPopup(type));
}

}  // namespace

void TopBar::OnCreated() {
    if (addCoinsButton) addCoinsButton->clicked.Attach([] { RaisePopup(UIPopupsType::Store); });
    if (settingsButton) settingsButton->clicked.Attach([] { RaisePopup(UIPopupsType::Settings); });
}

void TopBar::OnActivated() {
    onUpdateCoins.Attach(this, &TopBar::UpdateTopBarData);
    UpdateTopBarData();
}

void TopBar::OnDeactivated() {
    onUpdateCoins.Detach(this, &TopBar::UpdateTopBarData);
}

void TopBar::UpdateTopBarData() {
    if (modernCoinAmountTxt) modernCoinAmountTxt->text = std::to_string(CashManager::CheckMPCoins());
}

}  // namespace bw::game
