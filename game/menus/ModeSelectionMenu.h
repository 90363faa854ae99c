#pragma once
// The mode selection: simple stunts are always open (the next button); GT, race and parking are
// locked until their counter of watched rewarded videos reaches 2 (or progress unlocks them at
// the menu start). The chosen mode is stored before the level selection opens, as that panel
// reads it the moment it becomes active.
#include "engine/core/SceneObject.h"
#include "engine/ui/UiText.h"
#include "game/menus/AbstractMenu.h"
#include "game/state/GameData.h"
#include "game/state/GameMode.h"

namespace bw::game {

class ModeSelectionMenu final : public AbstractMenu {
public:
    static constexpr int kVideosToUnlock = 2;

    Handle<UiButton> gtModeButton, gtWatchVideoButton;
    Handle<SceneObject> gtModelockObj, gtModeLockPopupObj;
    Handle<UiText> rewardAdcounter;
    Handle<UiButton> mpModeButton, mpWatchVideoButton;
    Handle<SceneObject> mpModelockObj, mpModeLockPopupObj;
    Handle<UiText> mpRewardAdcounter;
    Handle<UiButton> ParkingModeButton, ParkingWatchVideoButton;
    Handle<SceneObject> parkingModelockObj, parkingModeLockPopupObj;
    Handle<UiText> parkingRewardAdcounter;

    static void Describe(FieldTable<ModeSelectionMenu>& t);

    /// Serves all three locked modes: the next rewarded video counts towards `_mode`.
    void WatchVideoToUnlockGtMode(GameMode _mode);
    void GrantReward(GameMode _mode);

protected:
    void SetUpPanel() override;
    void OnActivated() override;

private:
    /// One locked mode's widgets and stored counter.
    struct LockedMode {
        GameMode mode;
        Handle<UiButton> ModeSelectionMenu::*button;
        Handle<UiButton> ModeSelectionMenu::*watchVideo;
        Handle<SceneObject> ModeSelectionMenu::*lock;
        Handle<SceneObject> ModeSelectionMenu::*lockPopup;
        Handle<UiText> ModeSelectionMenu::*counterText;
        int (GameData::*counter)() const;
        void (GameData::*setCounter)(int);
    };
    static const LockedMode kLockedModes[3];  // GT, race, parking
    static const LockedMode* Find(GameMode mode);

    void ChooseMode(const LockedMode& locked);
    void Unlock(const LockedMode& locked);
    void WriteCounter(const LockedMode& locked, int count);
};

}  // namespace bw::game
