#include "game/ads/AdsController.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsApp.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"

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
    if (initialised_ || Instance() != this) return;
    initialised_ = true;
    Initialise();
}

void AdsController::Initialise() {
    if (testAds) {
        BannerAdID = kTestBannerAdID;
        RectBannerAdID = kTestBannerAdID;
        interstitialAdID = kTestInterstitialAdID;
        rewardedAdID = kTestRewardedAdID;
    }
    Log::SetEnabled(enableLogs);
    AdNetwork& network = Network();
    network.SetPausesGameDuringFullScreenAds(true);
    network.SetRequestConfiguration(RequestConfiguration{.childDirectedTreatment = RequestConfiguration::kChildDirectedUnspecified});
    network.Initialize([] { Log::Info("Initialization complete."); });
}

AdNetwork& AdsController::Network() const { return AdNetwork::Of(engine()); }

void AdsController::AtNextFrame(void (AdsController::*method)()) {
    Handle<AdsController> self = this;
    Network().RunAtNextFrame([self, method] {
        if (AdsController* front = self.Get()) (front->*method)();
    });
}

void AdsController::ShowTopBanner() {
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

bool AdsController::CanShowIntestitialAd() const { return interstitialAd && interstitialAd->CanShowAd(); }

bool AdsController::CanShowIntestitialAdActivityCheck() const { return CanShowIntestitialAd() && activityCounter > 1; }

void AdsController::ShowInterstitialAd(bool) {
    if (CanShowIntestitialAd()) {
        interstitialAd->Show();
        return;
    }
    AtNextFrame(&AdsController::RequestAndLoadInterstitialAd);
}

void AdsController::ShowRewardedVideoAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) {
        AtNextFrame(&AdsController::RequestAndLoadRewardedAd);
        return;
    }
    Handle<AdsController> self = this;
    rewardedAd->Show([self](const AdReward&) {
        if (AdsController* front = self.Get()) front->OnUserEarnedRewardEvent.Raise();
    });
}

void AdsController::Listen(FullScreenAd& ad, void (AdsController::*reload)()) {
    // Opening and closing reach the front's notifications; a closed ad asks for the next one at the next frame.
    Handle<AdsController> self = this;
    ad.onOpened = [self] {
        if (AdsController* front = self.Get()) front->OnAdOpeningEvent.Raise();
    };
    ad.onClosed = [self, reload] {
        if (AdsController* front = self.Get()) {
            front->AtNextFrame(reload);
            front->OnAdClosedEvent.Raise();
        }
    };
}

void AdsController::RequestAndLoadInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
    Handle<AdsController> self = this;
    Network().LoadInterstitial(interstitialAdID, {}, [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
        AdsController* front = self.Get();
        if (!front || !ad) return;
        front->Listen(*ad, &AdsController::RequestAndLoadInterstitialAd);
        front->interstitialAd = std::move(ad);
    });
}

void AdsController::RequestAndLoadRewardedAd() {
    Handle<AdsController> self = this;
    Network().LoadRewarded(rewardedAdID, {}, [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError>) {
        AdsController* front = self.Get();
        if (!front || !ad) return;
        front->Listen(*ad, &AdsController::RequestAndLoadRewardedAd);
        front->rewardedAd = std::move(ad);
    });
}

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

void AdsController::LogToEngineAnalytics(const std::string& name) { EngineAnalytics::Of(engine()).CustomEvent(name); }

}  // namespace bw::game
