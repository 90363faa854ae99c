/*
 * Keeps one ad front alive across scenes, starts the ad network through it and answers the game's
 * requests to show ads or log events. OnCreated settles which instance is the front, and the first
 * OnActivated starts the network, whose completion launches InitializeFullScreenAds to fill the
 * slots. The show and hide methods work on those slots and do nothing, or request a new ad, when a
 * slot is not ready. Reports from the network reach the front through OnMainThread.
 */
#include "game/ads/AdsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsApp.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/ads/FormatShortest.h"

namespace bw::game {

void AdsController::OnCreated() {
    if (AdsController* first = Instance(); first && first != this) {
        // A destroyed duplicate must not be kept, nor start the network a second time.
        engine().Destroy(object());
        return;
    }
    instance_ = this;
    object().KeepAcrossSceneLoads();
}

void AdsController::OnActivated() {
    // Activation can happen again, so the flag limits the start to once; the second test keeps out
    // a duplicate already marked for destruction.
    if (initialised_ || Instance() != this) return;
    initialised_ = true;
    Initialise();
}

void AdsController::Initialise() {
    // The fields themselves are overwritten, so later reloads use the test units too.
    if (testAds) {
        BannerAdID = kTestBannerAdID;
        RectBannerAdID = kTestBannerAdID;
        interstitialAdID = kTestInterstitialAdID;
        rewardedAdID = kTestRewardedAdID;
    }
    Log::SetEnabled(enableLogs);
    AdNetwork& network = Network();
    network.SetPausesGameDuringFullScreenAds(true);
    network.SetRequestConfiguration(
        RequestConfiguration{.childDirectedTreatment = RequestConfiguration::kChildDirectedUnspecified});
    // The callback may come after the front is gone, so it holds a handle and not `this`.
    Handle<AdsController> self = this;
    network.Initialize([self] {
        Log::Info("Initialization complete.");
        if (AdsController* front = self.Get())
            front->OnMainThread([](AdsController& ads) { ads.StartRoutine(ads.InitializeFullScreenAds()); });
    });
}

AdNetwork& AdsController::Network() const {
    return AdNetwork::Of(engine());
}

void AdsController::ShowTopBanner() {
    // RequestBannerAd already marks the banner visible, so this has an effect only after
    // HideTopBanner. Moving a visible banner likewise takes a hide and then a show.
    if (!bannerView || isbannerVisible) return;
    bannerView->SetPosition(AdPosition::Top);
    isbannerVisible = true;
    bannerView->Show();
}

void AdsController::ShowBannerTopRight() {
    if (!bannerView || isbannerVisible) return;  // a visible banner stays where it is
    isbannerVisible = true;
    bannerView->SetPosition(AdPosition::TopRight);
    bannerView->Show();
}

void AdsController::HideTopBanner() {
    if (!bannerView || !isbannerVisible) return;
    isbannerVisible = false;
    bannerView->Hide();
}

void AdsController::ShowRectBanner() {
    if (!rectBannerView || isRectbannerVisible) return;
    isRectbannerVisible = true;
    rectBannerView->Show();
}

void AdsController::HideRectBanner() {
    if (!rectBannerView || !isRectbannerVisible) return;
    isRectbannerVisible = false;
    rectBannerView->Hide();
}

bool AdsController::CanShowIntestitialAd() const {
    return interstitialAd && interstitialAd->CanShowAd();
}

bool AdsController::CanShowIntestitialAdActivityCheck() const {
    // The counter starts at 2, so the gate is open at first; a counter of 1 keeps it shut.
    return CanShowIntestitialAd() && activityCounter > 1;
}

void AdsController::ShowInterstitialAd(bool) {
    if (CanShowIntestitialAd()) {
        interstitialAd->Show();
        return;
    }
    // The requested ad is only loaded, not shown when it arrives; the caller has to ask again.
    OnMainThread([](AdsController& ads) { ads.RequestAndLoadInterstitialAd(); });
}

void AdsController::ShowRewardedVideoAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        OnMainThread([](AdsController& ads) { ads.RequestAndLoadRewardedAd(); });
        return;
    }
    Handle<AdsController> self = this;
    rewardedAd->Show([self](const AdReward& reward) {
        if (AdsController* front = self.Get())
            front->OnMainThread([amount = reward.amount](AdsController& ads) {
                ads.OnUserEarnedRewardEvent.Raise();
                ads.PrintStatus("Rewarded ad granted a reward: " + FormatShortest(amount));
            });
    });
}

// With GTStuntMode, "start" goes out as "gt_start" to the SDK and as "start" to the engine's
// service. While `app` is null only the SDK's copy is dropped.
void AdsController::LogEvent(const std::string& _event, GameMode gameMode) {
    if (!app) {
        Log::Info("Analytics not initialised; dropped " + _event);
    } else if (gameMode == GameMode::SimpleStuntMode) {
        app->LogEvent("cr_" + _event);
    } else if (gameMode == GameMode::GTStuntMode) {
        app->LogEvent("gt_" + _event);
    }
    LogToEngineAnalytics(_event);
}

void AdsController::LogEvent(const std::string& _event) {
    if (app)
        app->LogEvent(_event);
    else
        Log::Info("Analytics not initialised; dropped " + _event);
    LogToEngineAnalytics(_event);
}

void AdsController::LogToEngineAnalytics(const std::string& name) {
    EngineAnalytics::Of(engine()).CustomEvent(name);
}

}  // namespace bw::game
