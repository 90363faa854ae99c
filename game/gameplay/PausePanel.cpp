/*
 * Ties the pause buttons to the running game: on the first frame each button that is set gets a
 * handler, and each handler passes one GameManager method to GameManager::OnLive.
 */
#include "game/gameplay/PausePanel.h"

#include "game/gameplay/GameManager.h"

namespace bw::game {

void PausePanel::OnFirstFrame() {
    if (homeBtn) homeBtn->clicked.Attach(this, &PausePanel::OnHome);
    if (resumeBtn) resumeBtn->clicked.Attach(this, &PausePanel::OnResume);
    if (restartBtn) restartBtn->clicked.Attach(this, &PausePanel::OnRestart);
}

void PausePanel::OnResume() {
    GameManager::OnLive(&GameManager::ResumeGame);
}

void PausePanel::OnRestart() {
    GameManager::OnLive(&GameManager::RestartScene);
}

void PausePanel::OnHome() {
    GameManager::OnLive(&GameManager::LoadMainMenu);
}

// None of the buttons attached above leads here.
void PausePanel::OnNext() {
    GameManager::OnLive(&GameManager::NextLevel);
}

}  // namespace bw::game
