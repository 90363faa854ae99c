/*
 * Ties a scene load to the button on the same object. The listener is attached on activation and
 * detached with the same pair on deactivation, so switching the object off and on does not stack
 * up loads per click.
 */
#include "game/menus/LoadSceneOnClick.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiButton.h"

namespace bw::game {

void LoadSceneOnClick::OnActivated() {
    if (auto* button = object().Get<UiButton>()) {
        button->clicked.Attach(this, &LoadSceneOnClick::Load);
    } else {
        Log::Warning("LoadSceneOnClick on '" + object().name + "' has no button to listen to");
    }
}

void LoadSceneOnClick::OnDeactivated() {
    if (auto* button = object().Get<UiButton>()) button->clicked.Detach(this, &LoadSceneOnClick::Load);
}

void LoadSceneOnClick::Load() { engine().scenes().LoadAsync(buildIndex); }

}  // namespace bw::game
