/*
 * Declares a popup whose two buttons are set from scene data and wired to its public handlers when
 * the popup is set up.
 */
#pragma once
// The coins popup: a rewarded video for 1000 coins.
#include <string>

#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class StorePanel final : public AbstractUIPopup {
public:
    Handle<UiButton> watchVideoButton;
    Handle<UiButton> closeButton;  // HideStorePanel

    static void Describe(FieldTable<StorePanel>& t) {
        // Adds the base popup's own fields, so scene data can set those as well as the two buttons
        // below.
        DescribePopup(t);
        t.Field("watchVideoButton", &StorePanel::watchVideoButton);
        t.Field("closeButton", &StorePanel::closeButton);
    }

    void WatchVideoEarnReward();
    void GiveReward();
    void HideTopBannerad();
    void OpenURL(const std::string& url);
    void HideStorePanel();

protected:
    void SetUpPopup() override;
    void OnActivated() override;
};

}  // namespace bw::game
