/*
 * Turns press and release events of the button on the same object into one held state, attached
 * only while this behaviour is active.
 */
#include "game/gameplay/DrivingButtonPress.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/vehicle/DrivingButtons.h"

namespace bw::game {

void DrivingButtonPress::OnActivated() {
    UiButton* widget = object().Get<UiButton>();
    if (!widget) {
        Log::Warning("DrivingButtonPress on '" + object().name + "' has no button to listen to");
        return;
    }
    widget->pressed.Attach(this, &DrivingButtonPress::Press);
    widget->released.Attach(this, &DrivingButtonPress::Release);
}

void DrivingButtonPress::OnDeactivated() {
    if (UiButton* widget = object().Get<UiButton>()) {
        widget->pressed.Detach(this, &DrivingButtonPress::Press);
        widget->released.Detach(this, &DrivingButtonPress::Release);
    }
    // Once detached, Release no longer hears the finger lift, so the input is let go here or it
    // would stay held.
    Hold(false);
}

void DrivingButtonPress::Hold(bool held) {
    if (buttons) buttons->SetHeld(button, held);
}

}  // namespace bw::game
