#pragma once
// One stat bar of the garage: the bar and the number beside it.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class ItemSpecsListView final : public Behaviour {
public:
    Handle<UiSlider> Slider;
    Handle<UiText> text;

    static void Describe(FieldTable<ItemSpecsListView>& t) {
        t.Field("Slider", &ItemSpecsListView::Slider);
        t.Field("text", &ItemSpecsListView::text);
    }
};

}  // namespace bw::game
