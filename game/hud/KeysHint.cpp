/*
 * Puts the note up unless the settings say it was already shown, then ends it through FadeOut,
 * called by the timer or by OnFrame, whichever comes first.
 */
#include "game/hud/KeysHint.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vehicle/VehicleSettings.h"

namespace bw::game {

void KeysHint::OnActivated() {
    if (!group) return;
    VehicleSettings& settings = VehicleSettings::Of(engine());
    if (settings.KeysShown()) {
        group->SetOpacity(0);
        return;
    }
    settings.SetKeysShown();
    group->SetOpacity(1);
    showing_ = true;
    // A keyboard already in use here does not dismiss the note; only a later switch to it does.
    keyboardAtShow_ = settings.KeyboardChosen();  // WASD may have walked the driver to the car
    CallLater("FadeOut", shownSeconds);
}

void KeysHint::OnFrame() {
    if (showing_ && !keyboardAtShow_ && VehicleSettings::Of(engine()).KeyboardChosen()) FadeOut();  // found
}

void KeysHint::FadeOut() {
    if (!showing_ || !group) return;
    showing_ = false;
    CancelCall("FadeOut");
    fade_ = Tweens::FadeTo(*group, 0, fadeSeconds);
}

}  // namespace bw::game
