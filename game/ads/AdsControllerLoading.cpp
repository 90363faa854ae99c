// How the front fills and refills its four slots, what it does with each network report, and how
// analytics starts. Every report is handed to the frame loop before it touches a slot, raises a
// notification or starts a request, so all of that happens on the main thread.
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"
#include "game/ads/AdsController.h"

namespace bw::game {

// The handle is checked when the action runs, not when it is posted, so a front destroyed in
// between is skipped. The call itself uses engine(), so the front must still exist at that moment;
// handlers that cannot promise this go through Relay.
void AdsController::OnMainThread(std::function<void(AdsController&)> action) {
    Handle<AdsController> self = this;
    engine().mainThread().Post([self, action = std::move(action)] {
        if (AdsController* front = self.Get()) action(*front);
    });
}

// The front is looked up twice: here when the report arrives, and again in OnMainThread's posted
// task when the frame runs it.
std::function<void(std::function<void(AdsController&)>)> AdsController::Relay() {
    Handle<AdsController> self = this;
    return [self](std::function<void(AdsController&)> action) {
        if (AdsController* front = self.Get()) front->OnMainThread(std::move(action));
    };
}

// With the default delay of 0.15 s the quality object wakes at about 0.15 s, the banners are
// requested at 0.30 and 0.45, the interstitial at 0.60, the rewarded video at 0.75, and analytics
// starts at 1.05 after a double wait. The steps do not wait for the loads to finish, so the
// closing log line does not mean that any ad is ready.
Routine AdsController::InitializeFullScreenAds() {
    co_await WaitSeconds{adRequestDealy};
    if (SceneObject* quality = qualitySettingsObj.Get()) quality->SetActive(true);
    co_await WaitSeconds{adRequestDealy};
    RequestBannerAd();
    co_await WaitSeconds{adRequestDealy};
    RequestRectBannerAd();
    co_await WaitSeconds{adRequestDealy};
    RequestAndLoadInterstitialAd();
    co_await WaitSeconds{adRequestDealy};
    RequestAndLoadRewardedAd();
    co_await WaitSeconds{adRequestDealy};
    co_await WaitSeconds{adRequestDealy};
    InitAnalytics();
    co_await WaitSeconds{adRequestDealy};
    Log::Info("full screen ad Initilized");
}

AdRequest AdsController::CreateAdRequest() const {
    return AdRequest{.keywords = {std::string(kTargetingKeyword)}};
}

std::string AdsController::PaidStatus(const char* kind, const AdValue& value) {
    return std::string(kind) + " ad received a paid event. (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.valueMicros);
}

// "Rewarded" and "show" give "Rewarded ad failed to show with error: " followed by the network's
// message.
std::string AdsController::FailureStatus(const char* kind, const char* what, const AdError& error) {
    return std::string(kind) + " ad failed to " + what + " with error: " + error.message;
}

// Both banners raise the same notifications, so listeners cannot tell which one loaded; only the
// top banner changes bannerloaded.
void AdsController::ListenToBanner(BannerView& banner, bool isTopBanner) {
    auto onMain = Relay();
    banner.onLoaded = [onMain, isTopBanner] {
        onMain([isTopBanner](AdsController& ads) {
            if (isTopBanner) ads.bannerloaded = true;
            ads.OnAdLoadedEvent.Raise();
        });
    };
    banner.onLoadFailed = [onMain, isTopBanner](const AdError& error) {
        // The error is captured by value because the action runs at a later frame, when the
        // reference may no longer be valid.
        onMain([isTopBanner, error](AdsController& ads) {
            if (isTopBanner) ads.bannerloaded = false;
            ads.PrintStatus(FailureStatus("Banner", "load", error));
            ads.OnAdFailedToLoadEvent.Raise();
        });
    };
    banner.onPaid = [onMain](const AdValue& value) {
        onMain([value](AdsController& ads) { ads.PrintStatus(PaidStatus("Banner", value)); });
    };
}

void AdsController::RequestBannerAd() {
    DestroyBannerAd();
    bannerView = Network().CreateBanner(BannerAdID, AdSize::Banner(), AdPosition::Top);
    // The handlers are attached before Load, so that even an immediate report finds them.
    ListenToBanner(*bannerView, true);
    bannerView->Load(CreateAdRequest());
    // Set without waiting for the load, so HideTopBanner gets past its check even while the banner
    // is still loading.
    isbannerVisible = true;  // a banner view shows as soon as it loads
}

void AdsController::RequestRectBannerAd() {
    DestroyRectBannerAd();
    rectBannerView =
        Network().CreateBanner(RectBannerAdID, AdSize::MediumRectangle(), AdPosition::BottomRight);
    ListenToBanner(*rectBannerView, false);
    rectBannerView->Load(CreateAdRequest());
    // isRectbannerVisible is still false after the first request, which is what lets the first
    // ShowRectBanner through.
    rectBannerView->Hide();  // it appears only through ShowRectBanner
}

void AdsController::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void AdsController::DestroyRectBannerAd() {
    if (rectBannerView) rectBannerView->Destroy();
}

// The slot is not cleared, so a non-null pointer does not mean a usable ad; the show methods ask
// CanShowAd for that.
void AdsController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

// `kind` is kept as a bare pointer inside the handlers, so it must outlive the ad; the callers
// pass string literals. `reload` is the request method of the ad's own slot, which lets one
// function serve both kinds.
void AdsController::Listen(FullScreenAd& ad, const char* kind, void (AdsController::*reload)()) {
    auto onMain = Relay();
    ad.onOpened = [onMain] { onMain([](AdsController& ads) { ads.OnAdOpeningEvent.Raise(); }); };
    ad.onClosed = [onMain, reload] {
        onMain([reload](AdsController& ads) {
            (ads.*reload)();
            ads.OnAdClosedEvent.Raise();
        });
    };
    // Nothing is reloaded here. The next ShowInterstitialAd or ShowRewardedVideoAd requests a new
    // ad if the one in the slot cannot be shown.
    ad.onFailedToShow = [onMain, kind](const AdError& error) {
        onMain([kind, error](AdsController& ads) {
            ads.PrintStatus(FailureStatus(kind, "show", error));
            ads.OnAdFailedToShowEvent.Raise();  // a cover waiting for the ad's closing goes at once
        });
    };
    ad.onPaid = [onMain, kind](const AdValue& value) {
        onMain([kind, value](AdsController& ads) { ads.PrintStatus(PaidStatus(kind, value)); });
    };
}

// The old ad is destroyed before the new one is requested, so no interstitial can be shown until
// the load succeeds. A failed load is not retried by itself; the next ShowInterstitialAd asks
// again.
void AdsController::RequestAndLoadInterstitialAd() {
    DestroyInterstitialAd();
    Handle<AdsController> self = this;
    Network().LoadInterstitial(
        interstitialAdID, CreateAdRequest(),
        [self](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            AdsController* front = self.Get();
            if (!front) return;
            // Capturing the shared pointer keeps the ad alive until the frame loop stores it in
            // the slot.
            front->OnMainThread([ad, error](AdsController& ads) {
                if (error) return ads.PrintStatus(FailureStatus("Interstitial", "load", *error));
                if (!ad) return;
                // The slot and its handlers are set in one main-thread step, so code on that
                // thread never finds a new ad without its handlers.
                ads.interstitialAd = ad;
                ads.Listen(*ad, "Interstitial", &AdsController::RequestAndLoadInterstitialAd);
            });
        });
}

// Unlike the interstitial, the current video stays in its slot until a new one has loaded, so a
// failed load leaves it as it was.
void AdsController::RequestAndLoadRewardedAd() {
    Handle<AdsController> self = this;
    Network().LoadRewarded(rewardedAdID, CreateAdRequest(),
                           [self](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
                               AdsController* front = self.Get();
                               if (!front) return;
                               front->OnMainThread([ad, error](AdsController& ads) {
                                   if (error)
                                       return ads.PrintStatus(FailureStatus("Rewarded", "load", *error));
                                   if (!ad) return;
                                   ads.rewardedAd = ad;
                                   ads.Listen(*ad, "Rewarded", &AdsController::RequestAndLoadRewardedAd);
                               });
                           });
}

void AdsController::InitAnalytics() {
    AnalyticsSdk& sdk = AnalyticsSdk::Of(engine());
    // Fetched up front but held back: `app` stays null until the check succeeds, and LogEvent
    // reads null as not ready.
    AnalyticsApp* defaultApp = sdk.DefaultApp();
    MainThreadQueue& mainThread = engine().mainThread();  // outlives the SDK's thread
    Handle<AdsController> self = this;
    // The check reports on the SDK's own thread; `app` is read on the main thread, so it is
    // written there too.
    sdk.CheckAndFixDependenciesAsync([self, defaultApp, &mainThread](DependencyStatus status) {
        // Posts to the queue directly, since OnMainThread would need the front to exist on the
        // SDK's thread. The handle is therefore looked up on the main thread only.
        mainThread.Post([self, defaultApp, status] {
            AdsController* front = self.Get();
            if (!front) return;
            // With any other status `app` is left as it was, normally null, so LogEvent keeps
            // dropping the SDK's copy while the engine's service still receives events.
            if (status == DependencyStatus::Available)
                front->app = defaultApp;
            else
                Log::Error("Could not resolve all analytics dependencies: " +
                           std::string(DependencyStatusName(status)));
        });
    });
}

}  // namespace bw::game
