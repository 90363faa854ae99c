/*
 * Turns a click on the button of its own object into one MenuManager call. OnCreated attaches the
 * handler, and Run reads action at each click.
 */
#include "game/menus/NavigatorButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "game/menus/MenuManager.h"

namespace bw::game {

void NavigatorButton::OnCreated() {
    if (UiButton* button = object().Get<UiButton>()) button->clicked.Attach([this] { Run(); });
}

void NavigatorButton::Run() const {
    MenuManager* menus = MenuManager::instance.Get();
    // With no live menu manager the click does nothing.
    if (!menus) return;
    switch (action) {
        case NavigatorAction::ShowGarageDirect:
            return menus->ShowGarageDirect();
        case NavigatorAction::OnMoreGames:
            return menus->OnMoreGames();
        case NavigatorAction::OnPrivacy:
            return menus->OnPrivacy();
        case NavigatorAction::OnRateUs:
            return menus->OnRateUs();
    }
}

}  // namespace bw::game
