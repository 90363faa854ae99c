#pragma once
// The pause panel: resume, restart, or home.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"

namespace bw::game {

class PausePanel final : public Behaviour {
public:
    Handle<UiButton> restartBtn, resumeBtn, homeBtn;

    static void Describe(FieldTable<PausePanel>& t) {
        t.Field("restartBtn", &PausePanel::restartBtn);
        t.Field("resumeBtn", &PausePanel::resumeBtn);
        t.Field("homeBtn", &PausePanel::homeBtn);
    }

    void OnResume();
    void OnRestart();
    void OnHome();
    void OnNext();

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
