#pragma once
// The level selection's groups fade in one after another every time the panel opens (mode8 is
// there for scenes that name it, and not animated).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace bw::game {

class LevelSelectionPanelAnim final : public Behaviour {
public:
    static constexpr float kGroupSeconds = 0.1f;
    Handle<CanvasGroup> mode1, mode2, mode3, mode4, mode5, mode6, mode7, mode8;

    static void Describe(FieldTable<LevelSelectionPanelAnim>& t) {
        t.Field("mode1", &LevelSelectionPanelAnim::mode1);
        t.Field("mode2", &LevelSelectionPanelAnim::mode2);
        t.Field("mode3", &LevelSelectionPanelAnim::mode3);
        t.Field("mode4", &LevelSelectionPanelAnim::mode4);
        t.Field("mode5", &LevelSelectionPanelAnim::mode5);
        t.Field("mode6", &LevelSelectionPanelAnim::mode6);
        t.Field("mode7", &LevelSelectionPanelAnim::mode7);
        t.Field("mode8", &LevelSelectionPanelAnim::mode8);
    }

protected:
    void OnActivated() override;
};

}  // namespace bw::game
