#pragma once
// A slider: a value 0..1 set by pressing or dragging along its rectangle, shown by a fill that grows
// with the value and a knob that rides at it. Listeners hear every change.
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiRect.h"

namespace bw {

enum class SliderDirection { Rightward, Leftward, Upward, Downward };

template <>
struct EnumNames<SliderDirection> {
    static constexpr std::pair<std::string_view, SliderDirection> names[] = {
        {"Rightward", SliderDirection::Rightward},
        {"Leftward", SliderDirection::Leftward},
        {"Upward", SliderDirection::Upward},
        {"Downward", SliderDirection::Downward}};
};

class UiSlider final : public Behaviour, public UiPointerTarget {
public:
    SliderDirection direction = SliderDirection::Rightward;  // the way the value grows
    bool acceptsInput = true;
    Handle<UiRect> fill;  // stretched from the start to the value; empty: none
    Handle<UiRect> knob;  // anchored at the value; empty: none

    /// Raised with the new value whenever it changes.
    Notification<float> changed;

    static void Describe(FieldTable<UiSlider>& t) {
        t.Field("value", &UiSlider::value_);
        t.Field("direction", &UiSlider::direction);
        t.Field("acceptsInput", &UiSlider::acceptsInput);
        t.Field("fill", &UiSlider::fill);
        t.Field("knob", &UiSlider::knob);
    }

    float Value() const { return value_; }
    /// Clamps to 0..1, moves the fill and the knob, and raises `changed` when the value changed
    /// (unless `notify` is false, as when showing a saved setting).
    void SetValue(float value, bool notify = true);

    bool AcceptsPointer() const override { return acceptsInput; }
    void PointerDown(const UiPointer& pointer) override { SetValueAt(pointer.position); }
    void PointerMove(const UiPointer& pointer) override { SetValueAt(pointer.position); }
    void PointerUp(const UiPointer&, bool) override {}

protected:
    void OnCreated() override;

private:
    void SetValueAt(Vec2 screenPosition);
    void ShowValue();

    float value_ = 0;  // 0..1
};

}  // namespace bw
