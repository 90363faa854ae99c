#pragma once
// The level selection: the grid of the stored game mode, with levels 0 to the mode's unlocked level
// playable and that level marked "Current". A playable level's button stores it as the mode's
// level number and moves on to the loading panel, through an interstitial when one is due.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/menus/AbstractMenu.h"
#include "game/menus/LevelButtonLayout.h"
#include "game/state/GameMode.h"

namespace bw::game {

class LevelController final : public AbstractMenu {
public:
    static constexpr float kInterstitialDelaySeconds = 0.3f;
    static constexpr int kVideosThatUnlockEveryMode = 3;

    /// Development override: every mode unlocked up to unlockLevels. Off in shipped scenes and not
    /// a scene field; only the command line (--testlevels) switches it on.
    static inline bool testlevels = false;

    std::vector<Handle<LevelButtonLayout>> lvlButtons, gtLvlButtons, mpLvlButtons, parkingLvlButtons;
    Handle<SceneObject> simpleLevelContainer, GtLevelContainer, mpLevelContainer, parkingLevelContainer;
    std::shared_ptr<Texture> unlockedLvlImage;
    int unlockLevels = 5;

    static void Describe(FieldTable<LevelController>& t);

    /// Shows the stored mode's grid and refreshes it.
    void Initial();
    void SelectLevel(int levelButtonNumber);

    /// The grid of `mode`, or null for a value outside the four modes.
    const std::vector<Handle<LevelButtonLayout>>* Grid(GameMode mode) const;

protected:
    void SetUpPanel() override;
    void OnActivated() override;

private:
    void RefreshGrid(const std::vector<Handle<LevelButtonLayout>>& grid, int unlocked);
    void ShowNextScreenUI();
    void DelayedInterstitial();
};

}  // namespace bw::game
