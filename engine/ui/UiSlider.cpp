/*
 * Keeps a slider's value within 0..1 and mirrors it in the anchors of its fill and knob. Pointer
 * positions become values in SetValueAt, which goes through SetValue like any other change.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {

namespace {

bool IsHorizontal(SliderDirection d) {
    return d == SliderDirection::Rightward || d == SliderDirection::Leftward;
}
bool IsReversed(SliderDirection d) {
    return d == SliderDirection::Leftward || d == SliderDirection::Downward;
}

/// The value's fraction along one axis, as the anchors on that axis see it.
float AlongAxis(float value, SliderDirection d) {
    // Its own inverse, so it converts both value to position and position to value.
    return IsReversed(d) ? 1 - value : value;
}

float& Axis(Vec2& v, SliderDirection d) {
    return IsHorizontal(d) ? v.x : v.y;
}

}  // namespace

void UiSlider::OnCreated() {
    if (value_ < 0 || value_ > 1)
        Log::Warning("UiSlider on '" + object().name + "': value " + std::to_string(value_) +
                     " is outside 0..1; clamped");
    // Places the fill and knob for the starting value without raising changed.
    SetValue(value_, false);
}

void UiSlider::SetValue(float value, bool notify) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    const bool differs = clamped != value_;
    value_ = clamped;
    // Shown even when the value is the same, and before listeners run, so they find the anchors up
    // to date.
    ShowValue();
    if (differs && notify) changed.Raise(value_);
}

void UiSlider::SetValueAt(Vec2 screenPosition) {
    const Rect track = UiRect::ScreenRectOf(object());
    const float start = IsHorizontal(direction) ? track.x : track.y;
    const float length = IsHorizontal(direction) ? track.width : track.height;
    // A track without length would make the division below meaningless, so the value stays.
    if (length <= 0) return;
    // On a track from x 100 of width 200, a press at 250 gives 0.75, which is value 0.25 for
    // Leftward.
    const float along = ((IsHorizontal(direction) ? screenPosition.x : screenPosition.y) - start) / length;
    SetValue(AlongAxis(std::clamp(along, 0.0f, 1.0f), direction));
}

void UiSlider::ShowValue() {
    const float at = AlongAxis(value_, direction);
    if (UiRect* f = fill.Get()) {
        // The fill spans from the start edge to the value, whichever way the slider runs.
        Axis(f->anchorBottomLeft, direction) = IsReversed(direction) ? at : 0;
        // Leftward at value 0.25 fills from 0.75 to 1.
        Axis(f->anchorTopRight, direction) = IsReversed(direction) ? 1 : at;
    }
    if (UiRect* k = knob.Get())
        Axis(k->anchorBottomLeft, direction) = Axis(k->anchorTopRight, direction) = at;
}

}  // namespace bw
