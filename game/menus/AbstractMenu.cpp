/*
 * Routes a panel's back and next clicks to MenuManager, which does the switching; without a
 * manager a click only sounds. The next button has two separate virtual handlers, so a derived
 * panel can replace the step and keep the sound.
 */
#include "game/menus/AbstractMenu.h"

#include "engine/core/SceneObject.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuSounds.h"

namespace bw::game {

void AbstractMenu::SetUpPanel() {
    if (backButton) backButton->clicked.Attach(this, &AbstractMenu::BackFromThisPanel);
    if (nextButton) {
        nextButton->clicked.Attach(this, &AbstractMenu::NextScreen);
        nextButton->clicked.Attach(this, &AbstractMenu::NextScreenSound);
    }
}

void AbstractMenu::BackFromThisPanel() {
    ClickSound(0);
    if (MenuManager* menus = MenuManager::instance.Get()) menus->PanelBackTraversing();
}

void AbstractMenu::NextScreen() {
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowUIPanel(menus->GetAbstractMenu(nextScreenId), true);
}

void AbstractMenu::NextScreenSound() {
    ClickSound(1);
}

void AbstractMenu::Show(bool _show) {
    object().SetActive(_show);
}

}  // namespace bw::game
