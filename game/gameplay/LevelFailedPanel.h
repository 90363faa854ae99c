#pragma once
// The level-failed panel: says why the level failed, and offers restart, home, or a rewarded video
// that skips the level.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/menus/CongratesMessagePanel.h"

namespace bw::game {

class LevelFailedPanel final : public Behaviour {
public:
    Handle<UiButton> restartBtn, homeBtn;
    Handle<UiButton> watchvideoSkiplvlBtn;  // may be absent
    Handle<CongratesMessagePanel> messagePanel;
    Handle<UiText> hintTxt;  // may be absent: the line that says why the level failed

    static void Describe(FieldTable<LevelFailedPanel>& t) {
        t.Field("restartBtn", &LevelFailedPanel::restartBtn);
        t.Field("homeBtn", &LevelFailedPanel::homeBtn);
        t.Field("watchvideoSkiplvlBtn", &LevelFailedPanel::watchvideoSkiplvlBtn);
        t.Field("messagePanel", &LevelFailedPanel::messagePanel);
        t.Field("hintTxt", &LevelFailedPanel::hintTxt);
    }

    void WatchVideoSkipLvlReward();
    void SkipLevelReward();
    void OnRestartClick();
    void OnNextClick();
    void OnHomeClick();

protected:
    void OnActivated() override;
    void OnFirstFrame() override;
};

}  // namespace bw::game
