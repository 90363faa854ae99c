/*
 * Hides every set card first and queues its entrance in one shared sequence, skipping unset cards
 * without a gap.
 */
#include "game/effects/ModeSelectionPanelAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace bw::game {

void ModeSelectionPanelAnim::OnActivated() {
    Sequence cards = Tweens::NewSequence();
    for (const Handle<CanvasGroup>* card : {&mode1, &mode2, &mode3, &mode4}) {
        CanvasGroup* group = card->Get();
        if (!group) continue;
        // A growth left over from an earlier opening would otherwise go on writing the scale that
        // is zeroed below.
        Tweens::StopAllOf(group->transform());
        group->SetOpacity(0);
        group->transform().SetLocalScale({0, 0, 0});
        // The growth is joined to the fade and runs beside it, so four cards take 0.8 s, not 1.6
        // s.
        cards.Append(Tweens::FadeTo(*group, 1, kCardSeconds))
            .Join(Tweens::ScaleTo(group->transform(), 1, kCardSeconds));
    }
}

}  // namespace bw::game
