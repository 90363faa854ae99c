#pragma once
// A button: press, release and click listeners, and a tint on its image that shows whether it is
// held. Every finger is tracked on its own, so several fingers can hold several buttons at once
// (the on-screen driving buttons); a button held by two fingers is released when the last lifts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPointerTarget.h"

namespace bw {

class UiButton final : public Behaviour, public UiPointerTarget {
public:
    bool acceptsInput = true;                // false: new presses are ignored and it shows disabledTint
    Color idleTint;                          // tint of the image while not held
    Color heldTint{0.78f, 0.78f, 0.78f, 1};  // tint while held
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    Handle<UiImage> targetImage;  // the image to tint; empty: the image on this object

    /// Raised when the first finger goes down on it.
    Notification<> pressed;
    /// Raised when the last finger holding it lifts (or is taken away), wherever it is then; every
    /// press is paired with one release.
    Notification<> released;
    /// Raised after `released` when that finger lifted over this button while it accepted input.
    Notification<> clicked;

    static void Describe(FieldTable<UiButton>& t) {
        t.Field("acceptsInput", &UiButton::acceptsInput);
        t.Field("idleTint", &UiButton::idleTint);
        t.Field("heldTint", &UiButton::heldTint);
        t.Field("disabledTint", &UiButton::disabledTint);
        t.Field("targetImage", &UiButton::targetImage);
    }

    bool IsHeld() const { return !fingers_.empty(); }
    int FingerCount() const { return int(fingers_.size()); }

    bool AcceptsPointer() const override { return acceptsInput; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer, bool releasedOver) override;
    void ShowState(bool groupsAcceptInput) override;

protected:
    void OnDeactivated() override;

private:
    UiImage* TintedImage() const;

    std::vector<int> fingers_;  // ids of the fingers holding it, in the order they went down
};

}  // namespace bw
