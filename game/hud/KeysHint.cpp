#include "game/hud/KeysHint.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vehicle/VehicleSettings.h"

namespace bw::game {

void KeysHint::OnActivated() {
    if (!group) return;
    VehicleSettings& settings = VehicleSettings::Of(engine());
    if (settings.KeysShown() || settings.KeyboardChosen()) {
        group->SetOpacity(0);
        return;
    }
    settings.SetKeysShown();
    group->SetOpacity(1);
    showing_ = true;
    CallLater("FadeOut", shownSeconds);
}

void KeysHint::OnFrame() {
    if (showing_ && VehicleSettings::Of(engine()).KeyboardChosen()) FadeOut();  // the keys are found
}

void KeysHint::FadeOut() {
    if (!showing_ || !group) return;
    showing_ = false;
    CancelCall("FadeOut");
    fade_ = Tweens::FadeTo(*group, 0, fadeSeconds);
}

}  // namespace bw::game
