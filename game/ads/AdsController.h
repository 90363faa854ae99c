#pragma once
// The one front through which the game shows advertisements and sends analytics events. It owns
// four ad slots (top banner, medium-rectangle banner, interstitial, rewarded video), starts the ad
// network when it first becomes active, and forwards named events to the analytics SDK and the
// engine's own analytics service. The first one lives for the whole launch; a later one destroys
// itself.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Routine.h"
#include "engine/sdk/AdRequest.h"
#include "game/state/GameMode.h"

namespace bw {
class AdNetwork;
class AnalyticsApp;
struct AdError;
struct AdValue;
class BannerView;
class FullScreenAd;
class InterstitialAd;
class RewardedAd;
class SceneObject;
}  // namespace bw

namespace bw::game {

class AdsController final : public Behaviour {
public:
    // The local network's test units; with testAds they replace the four identifiers (the banner
    // one serves both banners).
    static constexpr std::string_view kTestBannerAdID = "breakwater-test/banner";
    static constexpr std::string_view kTestInterstitialAdID = "breakwater-test/interstitial";
    static constexpr std::string_view kTestRewardedAdID = "breakwater-test/rewarded";
    /// The one targeting keyword every request carries.
    static constexpr std::string_view kTargetingKeyword = "stunt-driving";

    std::string BannerAdID = "breakwater/top-banner";
    std::string RectBannerAdID = "breakwater/rect-banner";
    std::string interstitialAdID = "breakwater/interstitial";
    std::string rewardedAdID = "breakwater/rewarded";
    bool testAds = false;                    // at start, use the test units instead of the four above
    bool enableLogs = true;                  // at start, switches the whole engine log on or off
    Handle<SceneObject> qualitySettingsObj;  // the quality-settings object, woken once ads are set up

    // The four slots: the network's ad objects, or null.
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<BannerView> rectBannerView;
    std::shared_ptr<InterstitialAd> interstitialAd;
    std::shared_ptr<RewardedAd> rewardedAd;

    Notification<> OnAdLoadedEvent;          // a banner of either kind loaded
    Notification<> OnAdFailedToLoadEvent;    // a banner of either kind failed to load
    Notification<> OnAdOpeningEvent;         // an ad opened full-screen content
    Notification<> OnAdFailedToShowEvent;    // an interstitial or rewarded video could not be shown
    Notification<> OnUserEarnedRewardEvent;  // the player watched a rewarded video to the end
    Notification<> OnAdClosedEvent;          // full-screen content of any ad was dismissed

    bool isbannerVisible = false;      // what the front believes of the top banner
    bool isRectbannerVisible = false;  // and of the rectangle banner
    bool bannerloaded = false;         // the top banner loaded (the gameplay scene reads it)
    float adRequestDealy = 0.15f;      // seconds between the steps of setting up the slots

    /// The menus' interstitial gate: they add 1 per navigation step and reset it when they show one.
    static inline int activityCounter = 2;

    AnalyticsApp* app = nullptr;  // the analytics SDK's application object; null until it is ready

    static void Describe(FieldTable<AdsController>& t) {
        t.Field("BannerAdID", &AdsController::BannerAdID);
        t.Field("RectBannerAdID", &AdsController::RectBannerAdID);
        t.Field("interstitialAdID", &AdsController::interstitialAdID);
        t.Field("rewardedAdID", &AdsController::rewardedAdID);
        t.Field("testAds", &AdsController::testAds);
        t.Field("enableLogs", &AdsController::enableLogs);
        t.Field("qualitySettingsObj", &AdsController::qualitySettingsObj);
        t.Field("adRequestDealy", &AdsController::adRequestDealy);
    }

    /// The live front, or nullptr.
    static AdsController* Instance() { return instance_.Get(); }

    void ShowTopBanner();
    void ShowBannerTopRight();
    void HideTopBanner();
    void ShowRectBanner();
    void HideRectBanner();

    bool CanShowIntestitialAd() const;
    bool CanShowIntestitialAdActivityCheck() const;
    /// Shows a ready interstitial; otherwise asks for one at the next frame. The argument is unused.
    void ShowInterstitialAd(bool _unitmediation);
    /// Shows a ready rewarded video (OnUserEarnedRewardEvent once it is watched to the end);
    /// otherwise asks for one at the next frame and gives nothing.
    void ShowRewardedVideoAd();

    /// Set-up after the network initialised, 0.15 s between steps: wakes the quality object, loads
    /// the two banners, the interstitial and the rewarded video, then starts analytics.
    Routine InitializeFullScreenAds();
    /// A fresh request carrying the targeting keyword.
    AdRequest CreateAdRequest() const;
    /// (Re)creates and loads one slot each. Banners are loaded once per launch; the rectangle one
    /// is hidden at once, so it only ever appears through ShowRectBanner.
    void RequestBannerAd();
    void RequestRectBannerAd();
    void RequestAndLoadInterstitialAd();
    /// Loads a new rewarded video; the previous one is not destroyed first.
    void RequestAndLoadRewardedAd();
    /// Destroy the slot's ad object, if any; the slot keeps its (now unshowable) reference.
    void DestroyBannerAd();
    void DestroyRectBannerAd();
    void DestroyInterstitialAd();
    /// Checks the analytics SDK's dependencies; when available, `app` is set at the next frame.
    void InitAnalytics();
    /// Where the lifecycle's status texts go: nowhere, as on a shipped build.
    void PrintStatus(const std::string& message) { (void)message; }

    /// Sends "cr_"/"gt_" + the event to the analytics SDK for the two stunt modes (nothing for the
    /// race and parking), then the bare event to the engine's analytics service.
    void LogEvent(const std::string& _event, GameMode gameMode);
    void LogEvent(const std::string& _event);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    AdNetwork& Network() const;
    void Initialise();
    void LogToEngineAnalytics(const std::string& name);
    /// Hands a network report to the frame loop: `action` runs on the main thread at the next
    /// frame, if the front still exists then. Safe from any thread.
    void OnMainThread(std::function<void(AdsController&)> action);
    /// OnMainThread for handlers that may outlive the front: a relay that does nothing once it is gone.
    std::function<void(std::function<void(AdsController&)>)> Relay();
    /// The handlers of a loaded interstitial or rewarded video; `kind` starts its status texts.
    void Listen(FullScreenAd& ad, const char* kind, void (AdsController::*reload)());
    void ListenToBanner(BannerView& banner, bool isTopBanner);
    static std::string PaidStatus(const char* kind, const AdValue& value);
    static std::string FailureStatus(const char* kind, const char* what, const AdError& error);

    static inline Handle<AdsController> instance_;
    bool initialised_ = false;
};

}  // namespace bw::game
