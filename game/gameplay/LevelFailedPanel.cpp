/*
 * Fills in the reason for the failure and sends the buttons to the live GameManager. A skip earned
 * by video first moves the unlocked number, then shows a message whose continue button starts the
 * next level.
 */
#include "game/gameplay/LevelFailedPanel.h"

#include "game/ads/RewardedVideo.h"
#include "game/gameplay/GameManager.h"
#include "game/state/DataManager.h"
#include "game/state/ModeProgress.h"

namespace bw::game {

void LevelFailedPanel::OnActivated() {
    HideTopBannerIfAds();
    // Read at each activation, since failCause is set when the level fails, before the panel
    // appears.
    if (GameManager* game = GameManager::instance.Get(); game && hintTxt)
        hintTxt->text = FailHint(game->failCause);
}

void LevelFailedPanel::OnFirstFrame() {
    HideTopBannerIfAds();
    if (restartBtn) restartBtn->clicked.Attach(this, &LevelFailedPanel::OnRestartClick);
    if (homeBtn) homeBtn->clicked.Attach(this, &LevelFailedPanel::OnHomeClick);
    if (watchvideoSkiplvlBtn)
        watchvideoSkiplvlBtn->clicked.Attach(this, &LevelFailedPanel::WatchVideoSkipLvlReward);
}

void LevelFailedPanel::WatchVideoSkipLvlReward() {
    WatchRewardedVideo(this, &LevelFailedPanel::SkipLevelReward);
}

// The frontier of the mode being played moves past this level; the next-level step then plays the one after.
void LevelFailedPanel::SkipLevelReward() {
    GameManager* game = GameManager::instance.Get();
    if (DataManager* data = DataManager::instance.Get(); data && game) {
        const ModeProgress progress = ModeProgress::Of(game->gameMode);
        // Level 5 with 5 unlocked opens 6, so NextLevel can step to it. If 6 is already open,
        // nothing needs to move.
        if (progress.Level(data->gameData) == progress.Unlocked(data->gameData))
            progress.SetUnlocked(data->gameData, progress.Unlocked(data->gameData) + 1);
    }
    if (!messagePanel) return;
    messagePanel->Show("Level skipped!");
    // The next level waits for this button, so the player can read the message before the scene
    // reloads.
    if (messagePanel->continueButton)
        messagePanel->continueButton->clicked.Attach(this, &LevelFailedPanel::OnNextClick);
}

void LevelFailedPanel::OnRestartClick() {
    GameManager::OnLive(&GameManager::RestartScene);
}

void LevelFailedPanel::OnNextClick() {
    GameManager::OnLive(&GameManager::NextLevel);
}

void LevelFailedPanel::OnHomeClick() {
    GameManager::OnLive(&GameManager::LoadMainMenu);
}

}  // namespace bw::game
