/*
 * Both functions look for the part to fade in the same order and stop at the first found, so an
 * object with a canvas group never has its own image or text changed here.
 */
#include "game/effects/FadeOf.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace bw::game {

Tween FadeOf(const Handle<SceneObject>& object, float opacity, float seconds) {
    if (SceneObject* o = object.Get()) {
        if (auto* group = o->Get<CanvasGroup>()) return Tweens::FadeTo(*group, opacity, seconds);
        if (auto* image = o->Get<UiImage>()) return Tweens::FadeTo(*image, opacity, seconds);
        if (auto* text = o->Get<UiText>()) return Tweens::FadeTo(*text, opacity, seconds);
    }
    // An idle tween of the same length keeps a sequence's timing when a part is absent: a missing
    // button faded over 0.7 s still takes up 0.7 s.
    return Tweens::Float(0, 0, seconds, [](float) {});
}

void SetOpacityOf(const Handle<SceneObject>& object, float opacity) {
    SceneObject* o = object.Get();
    if (!o) return;
    if (auto* group = o->Get<CanvasGroup>()) return group->SetOpacity(opacity);
    if (auto* image = o->Get<UiImage>()) return image->SetOpacity(opacity);
    if (auto* text = o->Get<UiText>()) text->SetOpacity(opacity);
}

}  // namespace bw::game
