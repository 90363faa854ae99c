#pragma once
// The level-complete panel: shows the coins picked up in the level, credits the level's reward when
// it first shows, and offers a rewarded video that gives the reward once more (its button says how
// much) or one that skips a level.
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
    Handle<UiText> coinsEarnedTxt;            // the coins credited
    Handle<UiText> levelRewardTxt;
    int levelbouns = 0;  // coins for completing a level; the level's own reward replaces it
    int coinsEarnedbouns = 2000;
    int rewardedCoins = 620;  // coins the double-reward video adds; set to the reward, which it doubles
    Handle<CongratesMessagePanel> messagePanel;
    Handle<UiText> coinsPickedUpTxt;  // may be absent: the coins picked up in the level (not credited)
    Handle<UiText> finishPlaceTxt;    // may be absent: the player's place in a race, hidden in other modes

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
    void TakeTheLevelsReward();
    void ShowTheNumbers();
    void ShowTheFinishPlace() const;
};

}  // namespace bw::game
