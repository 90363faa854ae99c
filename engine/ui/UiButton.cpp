#include "engine/ui/UiButton.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace bw {

void UiButton::PointerDown(const UiPointer& pointer) {
    if (std::find(fingers_.begin(), fingers_.end(), pointer.touchId) != fingers_.end()) return;
    fingers_.push_back(pointer.touchId);
    if (fingers_.size() == 1) pressed.Raise();
}

void UiButton::PointerUp(const UiPointer& pointer, bool releasedOver) {
    auto it = std::find(fingers_.begin(), fingers_.end(), pointer.touchId);
    if (it == fingers_.end()) return;  // already let go when the button was switched off
    fingers_.erase(it);
    if (!fingers_.empty()) return;
    released.Raise();
    if (releasedOver && acceptsInput) clicked.Raise();
}

void UiButton::ShowState(bool groupsAcceptInput) {
    UiImage* image = TintedImage();
    if (!image) return;
    if (!acceptsInput || !groupsAcceptInput)
        image->SetTint(disabledTint);
    else
        image->SetTint(IsHeld() ? heldTint : idleTint);
}

void UiButton::OnDeactivated() {
    // A button that goes away while held lets go, so nothing stays pressed (a driving pedal).
    if (fingers_.empty()) return;
    fingers_.clear();
    released.Raise();
}

UiImage* UiButton::TintedImage() const {
    if (UiImage* image = targetImage.Get()) return image;
    return object().Get<UiImage>();
}

}  // namespace bw
