#include "game/menus/HighlightBottomSelectedButton.h"

#include "engine/core/SceneObject.h"

namespace bw::game {

void HighlightBottomSelectedButton::SelectButton(int buttonIndex) {
    lastSelectedIndex = buttonIndex;
    if (SceneObject* shown = lastSelectedButton.Get()) shown->SetActive(false);
    lastSelectedButton = nullptr;
    // An index outside the bar (bad scene data) shows nothing rather than reading past the list.
    if (buttonIndex < 0 || buttonIndex >= int(bottomButtons.size())) return;
    if (SceneObject* highlight = bottomButtons[buttonIndex].Get()) {
        highlight->SetActive(true);
        lastSelectedButton = highlight;
    }
}

}  // namespace bw::game
