#pragma once
// The main menu: play and the garage (both open the panel after it), a rewarded video for coins,
// the rating, privacy and more-games links, the coins popup, and the exit popup on the back key or
// the on-screen back button (the latter with one interstitial per launch).
#include <string>

#include "engine/core/SceneObject.h"
#include "game/menus/AbstractMenu.h"

namespace bw::game {

class MainmenuPanel final : public AbstractMenu {
public:
    Handle<UiButton> moregamesBtn, rateusBtn, privacyPolicyBtn;
    Handle<UiButton> showItemStoreBtn;  // the garage
    Handle<UiButton> coinsButton;       // opens the coins popup
    Handle<UiButton> watchadBtn;
    Handle<SceneObject> quitpanel;  // the exit popup, opened directly by the back key
    std::string moregamesLink, privacypolicyLink;

    static void Describe(FieldTable<MainmenuPanel>& t);

    void BackFromThisPanel() override;
    void WatchVideoEarnReward();
    void GiveCoinsReward();
    void RateUs();
    void MoreGames();
    void PrivacyPolicy();
    void OpenURL(const std::string& url);

protected:
    void SetUpPanel() override;
    void OnActivated() override;
    void OnFrame() override;

private:
    void ShowCoinsPopup();
};

}  // namespace bw::game
