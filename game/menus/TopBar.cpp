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

// The notification outlives scenes and engines: the listener holds a handle, so a bar that goes
// without being deactivated (its engine shut down) is skipped rather than called.
void TopBar::OnActivated() {
    Handle<TopBar> self = this;
    listener_ = onUpdateCoins.Attach([self] {
        if (TopBar* bar = self.Get()) bar->UpdateTopBarData();
    });
    UpdateTopBarData();
}

void TopBar::OnDeactivated() {
    onUpdateCoins.Detach(listener_);
}

void TopBar::UpdateTopBarData() {
    if (modernCoinAmountTxt) modernCoinAmountTxt->text = std::to_string(CashManager::CheckMPCoins());
}

}  // namespace bw::game
