#pragma once
// The highlight under the selected button of a bottom bar: one highlight object per button, the
// remembered one shown again whenever the bar becomes active; -1 selects none.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace bw::game {

class HighlightBottomSelectedButton final : public Behaviour {
public:
    std::vector<Handle<SceneObject>> bottomButtons;
    int lastSelectedIndex = 0;
    Handle<SceneObject> lastSelectedButton;  // the highlight now shown, or none

    static void Describe(FieldTable<HighlightBottomSelectedButton>& t) {
        t.Field("bottomButtons", &HighlightBottomSelectedButton::bottomButtons);
        t.Field("lastSelectedIndex", &HighlightBottomSelectedButton::lastSelectedIndex);
    }

    void SelectButton(int buttonIndex);

protected:
    void OnActivated() override { SelectButton(lastSelectedIndex); }
};

}  // namespace bw::game
