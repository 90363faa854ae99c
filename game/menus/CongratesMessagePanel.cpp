#include "game/menus/CongratesMessagePanel.h"

#include "engine/core/SceneObject.h"

namespace bw::game {

void CongratesMessagePanel::OnCreated() {
    if (continueButton) continueButton->clicked.Attach(this, &CongratesMessagePanel::HideThisObject);
}

void CongratesMessagePanel::HideThisObject() { object().SetActive(false); }

void CongratesMessagePanel::Show(const std::string& message) {
    if (messageTxt) messageTxt->text = message;
    object().SetActive(true);
}

}  // namespace bw::game
