/*
 * Opens and closes a popup by switching its scene object.
 */
#include "game/menus/AbstractUIPopup.h"

#include "engine/core/SceneObject.h"
#include "game/menus/MenuSounds.h"

namespace bw::game {

void AbstractUIPopup::SetUpPopup() {
    if (backButton) backButton->clicked.Attach(this, &AbstractUIPopup::Hide);
}

void AbstractUIPopup::Hide() {
    ClickSound(0);
    object().SetActive(false);
}

void AbstractUIPopup::Show() {
    // The counter rises first: after 15 this canvas gets 16.
    if (canvas) canvas->drawOrder = ++showOrder;
    object().SetActive(true);
}

}  // namespace bw::game
