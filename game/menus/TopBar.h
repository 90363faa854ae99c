#pragma once
// The menus' top bar: the coin balance, and buttons for the coins and settings popups. Every top
// bar listens to the coin notification exactly while it is active, so each one on screen shows
// the balance after every change.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class TopBar final : public Behaviour {
public:
    /// Raised after every change of the coin balance through CashManager.
    static inline Notification<> onUpdateCoins;

    Handle<UiText> modernCoinAmountTxt;
    Handle<UiButton> addCoinsButton;  // may be absent
    Handle<UiButton> settingsButton;  // may be absent

    static void Describe(FieldTable<TopBar>& t) {
        t.Field("modernCoinAmountTxt", &TopBar::modernCoinAmountTxt);
        t.Field("addCoinsButton", &TopBar::addCoinsButton);
        t.Field("settingsButton", &TopBar::settingsButton);
    }

    void UpdateTopBarData();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Notification<>::ListenerId listener_ = 0;
};

}  // namespace bw::game
