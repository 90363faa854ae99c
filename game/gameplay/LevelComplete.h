#pragma once
// The level-complete panel: credits the level's coins when it first shows, and offers a rewarded
// video that doubles them or one that skips a level.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/menus/CongratesMessagePanel.h"

namespace bw::game {

class LevelComplete final : public Behaviour {
public:
    Handle<UiButton> restartBtn, nextBtn, homeBtn;
    Handle<UiButton> watchvideDoublerwrdBtn;  // may be absent
    Handle<UiButton> watchvideoSkiplvlBtn;    // may be absent
    Handle<UiText> coinsEarnedTxt;
    Handle<UiText> levelRewardTxt;
    int levelbouns = 0;          // coins for completing a level
    int coinsEarnedbouns = 2000;
    int rewardedCoins = 620;     // coins the double-reward video adds
    Handle<CongratesMessagePanel> messagePanel;

    static void Describe(FieldTable<LevelComplete>& t);

    void WatchVideoDoubleReward();
    void WatchVideoSkipLvlReward();
    void GiveDoubleReward();
    void SkipLevelReward();
    void OnRestartClick();
    void OnNextClick();
    void OnHomeClick();

protected:
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void ShowRectBanner();
};

}  // namespace bw::game
