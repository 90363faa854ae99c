/*
 * Swaps the top banner for the rectangular one when the popup opens, and swaps them back on
 * continue in the menu scene; elsewhere continue leaves the banners alone.
 */
#include "game/menus/CongratesMessagePanel.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"

namespace bw::game {

namespace {
constexpr int kMenuScene = 1;
}

void CongratesMessagePanel::SetUpPopup() {
    AbstractUIPopup::SetUpPopup();
    if (continueButton) continueButton->clicked.Attach(this, &CongratesMessagePanel::HideThisObject);
}

void CongratesMessagePanel::OnActivated() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->HideTopBanner();
        ads->ShowRectBanner();
    }
}

void CongratesMessagePanel::HideThisObject() {
    AdsController* ads = AdsController::Instance();
    if (ads && engine().scenes().ActiveBuildIndex() == kMenuScene) {
        ads->HideRectBanner();
        ads->ShowTopBanner();
    }
    object().SetActive(false);
}

// Unlike the base Show(), this overload takes no new sort order, so the canvas keeps the one it
// has.
void CongratesMessagePanel::Show(const std::string& message) {
    if (messageTxt) messageTxt->text = message;
    object().SetActive(true);
}

}  // namespace bw::game
