/*
 * Shows the texts of a list one per call, each on a pooled copy of the template that floats to a
 * height while it fades. ShowNextText takes an inactive copy, fills it and starts its tweens; the
 * end of the float deactivates the copy, and that alone makes it free again. The pool is filled at
 * the first frame and grows when every copy is busy.
 */
#include "game/effects/TextAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiText.h"

namespace bw::game {

void TextAnimation::OnFirstFrame() {
    InitializeTextPool();
}

void TextAnimation::InitializeTextPool() {
    if (!textPrefab) {
        Log::Warning("TextAnimation on '" + object().name + "': no textPrefab; no text will show");
        return;
    }
    for (int i = 0; i < poolSize; ++i) {
        SceneObject* text = MakeText();
        if (!text) return;  // the template does not copy; the engine said why
        text->SetActive(false);
    }
}

void TextAnimation::ShowNextText() {
    // A negative index, set from outside, counts as past the end too.
    if (static_cast<size_t>(currentIndex) >= texts.size()) {
        // The call that meets the end shows nothing and only rewinds: with three texts, calls one
        // to three show them, the fourth rewinds and the fifth shows the first again.
        Log::Info("End of text list.");
        currentIndex = 0;
        return;
    }
    SceneObject* textObject = GetNextTextObject();
    if (!textObject) return;
    if (UiText* text = textObject->Get<UiText>()) text->text = texts[currentIndex];
    // Advanced only after a copy was found, so a failed one leaves the same text for the next
    // call.
    ++currentIndex;
    textObject->SetActive(true);
    AnimateText(*textObject);
}

SceneObject* TextAnimation::GetNextTextObject() {
    for (const Handle<SceneObject>& pooled : textPool) {
        SceneObject* text = pooled.Get();
        if (text && !text->ActiveInHierarchy()) {
            text->SetActive(true);
            return text;
        }
    }
    Log::Warning("Text pool exhausted. Increasing pool size.");
    // MakeText also adds the copy to the pool, so the growth is lasting.
    SceneObject* text = MakeText();
    if (text) text->SetActive(true);
    return text;
}

void TextAnimation::AnimateText(SceneObject& textObject) {
    // A fade longer than the float may still run from this object's last showing.
    Tweens::StopAllOf(textObject);
    UiText* text = textObject.Get<UiText>();
    if (text) text->SetOpacity(1);
    Transform& placement = textObject.transform();
    if (startTransform) placement.SetPosition(startTransform->Position());
    // Read after the move to the start mark, so the float keeps that mark's local x and z;
    // moveDistance then becomes the local height to reach.
    Vec3 floatedTo = placement.LocalPosition();
    floatedTo.y = moveDistance;
    // The callback holds a handle, not the reference, since the copy may be destroyed before the
    // float ends.
    const Handle<SceneObject> freed = &textObject;
    Tweens::MoveLocalTo(placement, floatedTo, moveTime).WithEase(Ease::Linear).OnDone([freed] {
        if (SceneObject* done = freed.Get()) done->SetActive(false);
    });
    if (text) Tweens::FadeTo(*text, 0, fadeOutTime);
}

SceneObject* TextAnimation::MakeText() {
    if (!textPrefab) return nullptr;
    SceneObject* text = engine().Instantiate(*textPrefab, canvas ? &canvas->object() : nullptr);
    if (text) textPool.emplace_back(text);
    return text;
}

}  // namespace bw::game
