/*
 * Settles the level's reward and turns the panel's buttons into calls on the live GameManager. On
 * the first frame the buttons are wired, the reward is fixed and credited, and then the texts are
 * written; the credit and the texts both read levelbouns, so that order matters. The video buttons
 * pass a member function to WatchRewardedVideo, and the extra coins or the skip happen in that
 * function. Handles that are not set are passed over, so a panel may lack some of its parts.
 */
#include "game/gameplay/LevelComplete.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"
#include "game/ads/RewardedVideo.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelScript.h"
#include "game/race/MPLevel.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"

namespace bw::game {

// Pairs each field with its name; a new handle needs a row here to be in the table.
void LevelComplete::Describe(FieldTable<LevelComplete>& t) {
    t.Field("restartBtn", &LevelComplete::restartBtn);
    t.Field("nextBtn", &LevelComplete::nextBtn);
    t.Field("homeBtn", &LevelComplete::homeBtn);
    t.Field("watchvideDoublerwrdBtn", &LevelComplete::watchvideDoublerwrdBtn);
    t.Field("watchvideoSkiplvlBtn", &LevelComplete::watchvideoSkiplvlBtn);
    t.Field("coinsEarnedTxt", &LevelComplete::coinsEarnedTxt);
    t.Field("levelRewardTxt", &LevelComplete::levelRewardTxt);
    t.Field("levelbouns", &LevelComplete::levelbouns);
    t.Field("coinsEarnedbouns", &LevelComplete::coinsEarnedbouns);
    t.Field("rewardedCoins", &LevelComplete::rewardedCoins);
    t.Field("messagePanel", &LevelComplete::messagePanel);
    t.Field("coinsPickedUpTxt", &LevelComplete::coinsPickedUpTxt);
    t.Field("finishPlaceTxt", &LevelComplete::finishPlaceTxt);
}

void LevelComplete::OnActivated() {
    HideTopBannerIfAds();
}

// Wiring and credit belong here and not in OnActivated: showing the panel again must neither
// attach the handlers twice nor pay the reward twice.
void LevelComplete::OnFirstFrame() {
    HideTopBannerIfAds();
    if (restartBtn) restartBtn->clicked.Attach(this, &LevelComplete::OnRestartClick);
    if (nextBtn) nextBtn->clicked.Attach(this, &LevelComplete::OnNextClick);
    if (homeBtn) homeBtn->clicked.Attach(this, &LevelComplete::OnHomeClick);
    if (watchvideDoublerwrdBtn)
        watchvideDoublerwrdBtn->clicked.Attach(this, &LevelComplete::WatchVideoDoubleReward);
    if (watchvideoSkiplvlBtn)
        watchvideoSkiplvlBtn->clicked.Attach(this, &LevelComplete::WatchVideoSkipLvlReward);
    TakeTheLevelsReward();
    // Despite its name, this call is what credits the coins.
    CashManager::DebitMPCoins(levelbouns);
    ShowTheNumbers();
}

// The level being played says what it is worth; the double-reward video gives as much again, so
// "x2" is what the player gets.
void LevelComplete::TakeTheLevelsReward() {
    GameManager* game = GameManager::instance.Get();
    SceneObject* level = game ? game->lvl.Get() : nullptr;
    LevelScript* script = level ? level->Get<LevelScript>() : nullptr;
    // A level without a script, or with a reward of 0 or less, leaves the panel's own levelbouns
    // in force.
    if (script && script->levelReward > 0) levelbouns = script->levelReward;
    // Replaces the preset amount. With a reward of 500 both numbers are 500, so the video brings
    // the total to 1000.
    rewardedCoins = levelbouns;
}

void LevelComplete::ShowTheNumbers() {
    if (coinsEarnedTxt) coinsEarnedTxt->text = std::to_string(levelbouns);
    GameManager* game = GameManager::instance.Get();
    if (coinsPickedUpTxt && game) coinsPickedUpTxt->text = std::to_string(game->coinsAmount);
    // The caption is found among the button's children. For a reward of 500 it reads "VIDEO: +500
    // COINS".
    UiText* caption =
        watchvideDoublerwrdBtn ? watchvideDoublerwrdBtn->object().GetInChildren<UiText>() : nullptr;
    if (caption) caption->text = "VIDEO: +" + std::to_string(rewardedCoins) + " COINS";
    ShowTheFinishPlace();
}

void LevelComplete::ShowTheFinishPlace() const {
    if (!finishPlaceTxt) return;
    const GameManager* game = GameManager::instance.Get();
    const MPLevel* race = game ? game->mPLevel.Get() : nullptr;
    // A place of 0 means there is no result to show, so the text is hidden then as well as outside
    // races.
    const bool raced = race && game->racePlace > 0;
    finishPlaceTxt->object().SetActive(raced);
    if (!raced) return;
    const int place = game->racePlace;
    // The tens digit is tested first, because 11, 12 and 13 take TH: 12 gives 12 / 10 = 1, so
    // 12TH, while 22 gives 2 and falls through to 22ND.
    const char* suffix = place % 100 / 10 == 1 ? "TH"
                         : place % 10 == 1     ? "ST"
                         : place % 10 == 2     ? "ND"
                         : place % 10 == 3     ? "RD"
                                               : "TH";
    // The player is not among aiControllers, hence the + 1: second against three opponents reads
    // "FINISHED 2ND OF 4".
    finishPlaceTxt->text = "FINISHED " + std::to_string(place) + suffix + " OF " +
                           std::to_string(race->aiControllers.size() + 1);
}

void LevelComplete::WatchVideoDoubleReward() {
    WatchRewardedVideo(this, &LevelComplete::GiveDoubleReward);
}

void LevelComplete::WatchVideoSkipLvlReward() {
    WatchRewardedVideo(this, &LevelComplete::SkipLevelReward);
}

// Shows the sum but credits only the extra part, since OnFirstFrame has already paid levelbouns.
// The coins are credited even when there is no message panel.
void LevelComplete::GiveDoubleReward() {
    if (coinsEarnedTxt) coinsEarnedTxt->text = std::to_string(rewardedCoins + levelbouns);
    CashManager::DebitMPCoins(rewardedCoins);
    if (!messagePanel) return;
    messagePanel->Show("You have earned " + std::to_string(rewardedCoins) + " coins!");
    if (messagePanel->continueButton)
        messagePanel->continueButton->clicked.Attach(this, &LevelComplete::ShowRectBanner);
}

// The simple-stunt mode's frontier moves, whatever mode is played; then the usual next level.
void LevelComplete::SkipLevelReward() {
    if (DataManager* data = DataManager::instance.Get()) {
        GameData& game = data->gameData;
        // Opens a level only at the frontier: 5 and 5 unlocks 6, while 5 and 6 stays. This comes
        // before OnNextClick because NextLevel steps only to levels already unlocked.
        if (game.SimpleStuntLvlNo() == game.SimpleStuntUnlockLvl())
            game.SimpleStuntUnlockLvl(game.SimpleStuntUnlockLvl() + 1);
    }
    OnNextClick();
}

void LevelComplete::OnRestartClick() {
    GameManager::OnLive(&GameManager::RestartScene);
}

void LevelComplete::OnNextClick() {
    GameManager::OnLive(&GameManager::NextLevel);
}

void LevelComplete::OnHomeClick() {
    GameManager::OnLive(&GameManager::LoadMainMenu);
}

void LevelComplete::ShowRectBanner() {
    if (AdsController* ads = AdsController::Instance()) ads->ShowRectBanner();
}

}  // namespace bw::game
