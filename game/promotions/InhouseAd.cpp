/*
 * Opens a link when the button on the same object is clicked, listening only between activation
 * and deactivation.
 */
#include "game/promotions/InhouseAd.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppServices.h"
#include "engine/ui/UiButton.h"

namespace bw::game {

void InhouseAd::OnActivated() {
    if (UiButton* button = object().Get<UiButton>()) button->clicked.Attach(this, &InhouseAd::OpenAddress);
}

void InhouseAd::OnDeactivated() {
    // Object and method must match the pair given to Attach, since no listener id is kept.
    if (UiButton* button = object().Get<UiButton>()) button->clicked.Detach(this, &InhouseAd::OpenAddress);
}

void InhouseAd::OpenInhouseAds(const std::string& str) {
    // Covers a button with no address in the scene as well as direct callers.
    if (str.empty()) return;
    if (AppServices* services = engine().GetSystem<AppServices>()) services->OpenAddress(str);
}

}  // namespace bw::game
