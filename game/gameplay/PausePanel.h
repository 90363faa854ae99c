/*
 * Declares a panel whose three buttons come from its described fields and whose presses arrive as
 * overridden panel methods. The buttons are attached on the first frame, and one left unset is
 * skipped.
 */
#pragma once
// The pause panel: resume, restart, or home.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "game/menus/IUIPanels.h"

namespace bw::game {

class PausePanel final : public Behaviour, public IUIPanels {
public:
    Handle<UiButton> restartBtn, resumeBtn, homeBtn;

    static void Describe(FieldTable<PausePanel>& t) {
        t.Field("restartBtn", &PausePanel::restartBtn);
        t.Field("resumeBtn", &PausePanel::resumeBtn);
        t.Field("homeBtn", &PausePanel::homeBtn);
    }

    void OnResume() override;
    void OnRestart() override;
    void OnHome() override;
    void OnNext() override;

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
