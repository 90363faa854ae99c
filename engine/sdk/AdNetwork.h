#pragma once
// The local ad network: the game's stand-in for a mobile advertising service. It decides fills on
// a thread of its own and hands every report (initialised, loaded, failed, opened, rewarded,
// closed) to the main thread through the engine's main-thread queue, after a latency counted on
// the engine's unscaled clock so headless runs stay deterministic. Ads are house-ad pictures drawn
// over the game through the UI layer.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/net/NetworkThread.h"
#include "engine/sdk/AdError.h"
#include "engine/sdk/AdNetworkSettings.h"
#include "engine/sdk/AdPosition.h"
#include "engine/sdk/AdRequest.h"
#include "engine/sdk/AdSize.h"
#include "engine/sdk/RequestConfiguration.h"

namespace bw {

class BannerView;
class Engine;
class FullScreenAdView;
class InterstitialAd;
class RewardedAd;

class AdNetwork final : public EngineSystem {
public:
    /// A finished load: an ad, or an error (no fill).
    template <class Ad>
    using LoadReport = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

    explicit AdNetwork(Engine& engine);

    /// The network of `engine`, added on first use.
    static AdNetwork& Of(Engine& engine);

    void Configure(const AdNetworkSettings& settings) { settings_ = settings; }
    const AdNetworkSettings& Settings() const { return settings_; }
    void SetFillMode(AdFillMode mode) { settings_.fillMode = mode; }

    /// Starts the network; `onComplete` runs on the main thread once it is ready.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized_; }

    void SetRequestConfiguration(const RequestConfiguration& configuration) {
        configuration_ = configuration;
    }
    const RequestConfiguration& GetRequestConfiguration() const { return configuration_; }
    /// Whether the game should pause under full-screen ads; only platforms that pause apply it, this
    /// one keeps it for the record and shows its ads over a running game.
    void SetPausesGameDuringFullScreenAds(bool pauses) { pausesGame_ = pauses; }
    bool PausesGameDuringFullScreenAds() const { return pausesGame_; }

    /// A banner view, hidden until its load succeeds.
    std::shared_ptr<BannerView> CreateBanner(std::string adUnitId, AdSize size, AdPosition position);
    void LoadInterstitial(std::string adUnitId, const AdRequest& request,
                          LoadReport<InterstitialAd> onLoaded);
    void LoadRewarded(std::string adUnitId, const AdRequest& request, LoadReport<RewardedAd> onLoaded);

    /// Runs `action` on the main thread at the next frame; safe from any thread.
    void RunAtNextFrame(std::function<void()> action);

    /// Blocks until the network thread has handed over every report asked of it so far; the
    /// reports then run in the frames that follow. For tests and tools.
    void WaitUntilIdle() { thread_.WaitUntilIdle(); }

    /// The full-screen ad on screen now, if any (a player's eyes: tools and the autoplay close it).
    FullScreenAdView* ShownFullScreenAd() const;
    /// Internal to the network's ads: the view a show just put up.
    void SetShownFullScreenAd(FullScreenAdView& view);

    /// The request of the latest interstitial or rewarded load.
    const AdRequest& LastRequest() const { return lastRequest_; }
    /// How many loads of each kind were asked for in this launch.
    int InterstitialLoadCount() const { return interstitialLoads_; }
    int RewardedLoadCount() const { return rewardedLoads_; }

    Engine& engine() const { return engine_; }
    /// Ends when the network does (the engine drops its systems first when it shuts down), so ads
    /// that outlive it hold a Handle and leave the engine alone.
    const LifeToken& Life() const { return life_; }

    /// Internal to the network's ads: `decide` runs on the network thread; its report runs on the
    /// main thread once `delaySeconds` of unscaled time have passed since this call.
    void Report(float delaySeconds, std::function<std::function<void()>()> decide);

private:
    template <class Ad>
    void Load(std::string adUnitId, LoadReport<Ad> onLoaded, int& counter);
    void DeliverWhenDue(double dueSeconds, std::function<void()> report);

    Engine& engine_;
    AdNetworkSettings settings_;
    RequestConfiguration configuration_;
    AdRequest lastRequest_;
    bool pausesGame_ = false;
    bool initialized_ = false;
    int interstitialLoads_ = 0;
    int rewardedLoads_ = 0;
    Handle<FullScreenAdView> shownFullScreenAd_;  // empty once the view's object is gone
    LifeToken life_;
    NetworkThread thread_;  // last: joined first, while everything it may touch still exists
};

}  // namespace bw
