#pragma once
// The mode cards come in one after another, each fading and growing from nothing, every time the
// mode selection opens.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace bw::game {

class ModeSelectionPanelAnim final : public Behaviour {
public:
    static constexpr float kCardSeconds = 0.2f;
    Handle<CanvasGroup> mode1, mode2, mode3, mode4;

    static void Describe(FieldTable<ModeSelectionPanelAnim>& t) {
        t.Field("mode1", &ModeSelectionPanelAnim::mode1);
        t.Field("mode2", &ModeSelectionPanelAnim::mode2);
        t.Field("mode3", &ModeSelectionPanelAnim::mode3);
        t.Field("mode4", &ModeSelectionPanelAnim::mode4);
    }

protected:
    void OnActivated() override;
};

}  // namespace bw::game
