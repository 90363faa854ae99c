#pragma once
// Tells the player, from the first screen on, that progress cannot be saved and why (a read-only save
// file, a data folder that cannot be written): the game plays with what the save holds, and what is won
// now lasts until the game closes. It stays over the next scenes for a while, then goes; with a store
// that saves, it removes itself at once. Placed in the first scene (templates/ui/SavingNotice.json).
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class SavingNotice final : public Behaviour {
public:
    Handle<SceneObject> panel;  // shown with the notice, hidden until then
    Handle<UiText> message;     // filled with the notice
    float showSeconds = 12.0f;  // on screen for this long (scaled time)

    static void Describe(FieldTable<SavingNotice>& t) {
        t.Field("panel", &SavingNotice::panel);
        t.Field("message", &SavingNotice::message);
        t.Field("showSeconds", &SavingNotice::showSeconds);
        t.Method("Hide", &SavingNotice::Hide);
    }
    void Hide();

protected:
    void OnCreated() override;
};

}  // namespace bw::game
