/*
 * On each click, applies the active flag to the target, both read at that moment.
 */
#include "game/menus/SetActiveOnClick.h"

#include "engine/ui/UiButton.h"

namespace bw::game {

void SetActiveOnClick::OnCreated() {
    if (UiButton* button = object().Get<UiButton>())
        button->clicked.Attach([this] {
            if (target) target->SetActive(active);
        });
}

}  // namespace bw::game
