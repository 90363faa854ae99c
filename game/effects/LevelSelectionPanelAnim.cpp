/*
 * All set groups turn invisible at once, then one sequence fades them in by turns; unset ones take
 * no time, so seven groups need 0.7 s.
 */
#include "game/effects/LevelSelectionPanelAnim.h"

#include "engine/tween/Tweens.h"

namespace bw::game {

void LevelSelectionPanelAnim::OnActivated() {
    Sequence groups = Tweens::NewSequence();
    for (const Handle<CanvasGroup>* group : {&mode1, &mode2, &mode3, &mode4, &mode5, &mode6, &mode7}) {
        if (!*group) continue;
        (*group)->SetOpacity(0);
        groups.Append(Tweens::FadeTo(**group, 1, kGroupSeconds));
    }
}

}  // namespace bw::game
