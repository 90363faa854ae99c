/*
 * Times the ad for as long as the cover is active; a failure report or the time-out leads to
 * GiveUp, while an opening ad cancels the timer.
 */
#include "game/menus/AdLoadingCover.h"

#include "game/ads/AdsController.h"
#include "game/menus/MenuManager.h"

namespace bw::game {

void AdLoadingCover::OnActivated() {
    CallLater("GiveUp", timeoutSeconds);
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnAdFailedToShowEvent.Attach(this, &AdLoadingCover::GiveUp);
        ads->OnAdOpeningEvent.Attach(this, &AdLoadingCover::AdOpened);
    }
}

void AdLoadingCover::OnDeactivated() {
    // Without this, a timer from an earlier showing could still fire and clear a later cover.
    CancelCall("GiveUp");
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnAdFailedToShowEvent.Detach(this, &AdLoadingCover::GiveUp);
        ads->OnAdOpeningEvent.Detach(this, &AdLoadingCover::AdOpened);
    }
}

void AdLoadingCover::GiveUp() {
    if (MenuManager* menus = MenuManager::instance.Get()) menus->ClearStuckCover();
}

}  // namespace bw::game
