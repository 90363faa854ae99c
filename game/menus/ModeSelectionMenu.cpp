/*
 * Runs the mode choice from one table, so GT, race and parking share the same code. Each row ties
 * a mode to its widgets and to its stored video counter, and that counter, not the state of the
 * lock widgets, decides whether the mode opens. OnActivated brings the widgets in line with the
 * counters, ChooseMode checks them on a click, and GrantReward raises them after a video. Choosing
 * an open mode stores it and moves to the next panel.
 */
#include "game/menus/ModeSelectionMenu.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"
#include "game/menus/MenuManager.h"
#include "game/state/DataManager.h"

namespace bw::game {

using M = ModeSelectionMenu;
// The last two entries of a row name the same overloaded method; the types of the struct's fields
// pick the const getter for one and the setter for the other. A new mode needs its own row and a
// larger array size here and in the header.
const M::LockedMode M::kLockedModes[3] = {
    {GameMode::GTStuntMode, &M::gtModeButton, &M::gtWatchVideoButton, &M::gtModelockObj,
     &M::gtModeLockPopupObj, &M::rewardAdcounter, &GameData::GtModeUnlockedVideoAdCount,
     &GameData::GtModeUnlockedVideoAdCount},
    {GameMode::multiplayer, &M::mpModeButton, &M::mpWatchVideoButton, &M::mpModelockObj,
     &M::mpModeLockPopupObj, &M::mpRewardAdcounter, &GameData::MpModeUnlockedVideoAdCount,
     &GameData::MpModeUnlockedVideoAdCount},
    {GameMode::Parking, &M::ParkingModeButton, &M::ParkingWatchVideoButton, &M::parkingModelockObj,
     &M::parkingModeLockPopupObj, &M::parkingRewardAdcounter, &GameData::ParkingModeUnlockedVideoAdCount,
     &GameData::ParkingModeUnlockedVideoAdCount},
};

void ModeSelectionMenu::Describe(FieldTable<ModeSelectionMenu>& t) {
    DescribeMenu(t);
    t.Field("gtModeButton", &M::gtModeButton);
    t.Field("gtWatchVideoButton", &M::gtWatchVideoButton);
    t.Field("gtModelockObj", &M::gtModelockObj);
    t.Field("gtModeLockPopupObj", &M::gtModeLockPopupObj);
    t.Field("rewardAdcounter", &M::rewardAdcounter);
    t.Field("mpModeButton", &M::mpModeButton);
    t.Field("mpWatchVideoButton", &M::mpWatchVideoButton);
    t.Field("mpModelockObj", &M::mpModelockObj);
    t.Field("mpModeLockPopupObj", &M::mpModeLockPopupObj);
    t.Field("mpRewardAdcounter", &M::mpRewardAdcounter);
    t.Field("ParkingModeButton", &M::ParkingModeButton);
    t.Field("ParkingWatchVideoButton", &M::ParkingWatchVideoButton);
    t.Field("parkingModelockObj", &M::parkingModelockObj);
    t.Field("parkingModeLockPopupObj", &M::parkingModeLockPopupObj);
    t.Field("parkingRewardAdcounter", &M::parkingRewardAdcounter);
}

// Gives null for a mode without a row, such as the simple-stunt mode, and GrantReward then counts
// nothing.
const M::LockedMode* ModeSelectionMenu::Find(GameMode mode) {
    for (const LockedMode& locked : kLockedModes)
        if (locked.mode == mode) return &locked;
    return nullptr;
}

void ModeSelectionMenu::OnActivated() {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    // Reading the counters at each activation also picks up unlocks that came from progress. A
    // count of 1 keeps the lock and shows "1/2"; a count of 2 removes the lock and shows "2/2".
    for (const LockedMode& locked : kLockedModes) {
        const int count = (data->gameData.*locked.counter)();
        if (count >= kVideosToUnlock) Unlock(locked);
        WriteCounter(locked, count);
    }
}

void ModeSelectionMenu::SetUpPanel() {
    // The simple-stunt mode is stored before the base wiring opens the next panel.
    if (nextButton)
        nextButton->clicked.Attach([] {
            if (DataManager* data = DataManager::instance.Get())
                data->gameData.GameMode(GameMode::SimpleStuntMode);
        });
    // This must stay below the listener above, or the next panel could activate while the
    // previously chosen mode is still stored.
    AbstractMenu::SetUpPanel();
    // The listeners keep a reference to the row. That holds because the table is static; a local
    // copy of the row would be gone by the time of the click.
    for (const LockedMode& locked : kLockedModes) {
        if (UiButton* button = (this->*locked.button).Get())
            button->clicked.Attach([this, &locked] { ChooseMode(locked); });
        if (UiButton* watch = (this->*locked.watchVideo).Get())
            watch->clicked.Attach([this, &locked] { WatchVideoToUnlockGtMode(locked.mode); });
    }
}

void ModeSelectionMenu::ChooseMode(const LockedMode& locked) {
    DataManager* data = DataManager::instance.Get();
    if (!data) return;
    // A locked mode only raises its popup and leaves the stored mode unchanged.
    if ((data->gameData.*locked.counter)() < kVideosToUnlock) {
        if (SceneObject* popup = (this->*locked.lockPopup).Get()) popup->SetActive(true);
        return;
    }
    data->gameData.GameMode(locked.mode);
    NextScreen();
}

void ModeSelectionMenu::WatchVideoToUnlockGtMode(GameMode _mode) {
    AdsController* ads = AdsController::Instance();
    if (!ads) return;
    // Replaces a listener still waiting from an earlier press. Pressing the GT and then the
    // parking button before any reward therefore counts one video, for parking.
    ads->OnUserEarnedRewardEvent.DetachAll();
    Handle<ModeSelectionMenu> self = this;  // the reward may come after the menu scene is gone
    ads->OnUserEarnedRewardEvent.Attach([self, _mode] {
        if (ModeSelectionMenu* menu = self.Get()) menu->GrantReward(_mode);
    });
    ads->ShowRewardedVideoAd();
}

// Adds one watched video and stores it before the widgets or messages change. From 0 the count
// becomes 1, the text "1/2" and the message "Reward Granted"; from 1 it becomes 2 and the mode
// unlocks.
void ModeSelectionMenu::GrantReward(GameMode _mode) {
    AdsController* ads = AdsController::Instance();
    const LockedMode* locked = Find(_mode);
    DataManager* data = DataManager::instance.Get();
    MenuManager* menus = MenuManager::instance.Get();
    if (locked && data) {
        const int count = (data->gameData.*locked->counter)() + 1;
        (data->gameData.*locked->setCounter)(count);
        if (count >= kVideosToUnlock) {
            if (menus) menus->ShowMessagePopup("", "New Mode has unlocked now!", "");
            Unlock(*locked);
        } else {
            WriteCounter(*locked, count);
            if (menus) menus->ShowMessagePopup("", "Reward Granted", "");
        }
    }
    // Detaching happens even if nothing was counted, so a later reward from another button does
    // not reach this mode.
    if (ads) ads->OnUserEarnedRewardEvent.DetachAll();
}

// Hides the lock and its popup and stores nothing, so repeating it at each activation has no
// further effect.
void ModeSelectionMenu::Unlock(const LockedMode& locked) {
    for (Handle<SceneObject> M::*part : {locked.lock, locked.lockPopup})
        if (SceneObject* object = (this->*part).Get()) object->SetActive(false);
}

void ModeSelectionMenu::WriteCounter(const LockedMode& locked, int count) {
    // The "/2" is fixed text, so it has to change together with kVideosToUnlock.
    if (UiText* text = (this->*locked.counterText).Get()) text->text = std::to_string(count) + "/2";
}

}  // namespace bw::game
