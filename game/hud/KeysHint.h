#pragma once
// A small note on the driving screen that names the driving keys, shown the first time the screen
// comes up in a launch (not after a restart or the next level), then faded out; it goes early
// once the player takes up the keys. On a desktop the keys are otherwise nowhere to be seen.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace bw::game {

class KeysHint final : public Behaviour {
public:
    Handle<CanvasGroup> group;  // fades the note and its backdrop together
    float shownSeconds = 6;     // at full opacity
    float fadeSeconds = 1;

    static void Describe(FieldTable<KeysHint>& t) {
        t.Field("group", &KeysHint::group);
        t.Field("shownSeconds", &KeysHint::shownSeconds);
        t.Field("fadeSeconds", &KeysHint::fadeSeconds);
        t.Method("FadeOut", &KeysHint::FadeOut);
    }

protected:
    void OnActivated() override;
    void OnFrame() override;

private:
    void FadeOut();

    Tween fade_;
    bool showing_ = false;
    bool keyboardAtShow_ = false;
};

}  // namespace bw::game
