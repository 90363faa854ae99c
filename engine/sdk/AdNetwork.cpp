/*
 * Simulates ad loads in two stages that meet in Report: a decision made on the network thread,
 * then a report run on the main thread once its delay has passed. Initialize and both kinds of
 * load go through this path, so their callbacks and the ads they create stay on the main thread. A
 * report that is not due yet is posted again until the engine's real-time clock reaches its time.
 */
#include "engine/sdk/AdNetwork.h"

#include "engine/core/Engine.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/sdk/InterstitialAd.h"
#include "engine/sdk/RewardedAd.h"

namespace bw {

AdNetwork::AdNetwork(Engine& engine) : engine_(engine) {}

AdNetwork& AdNetwork::Of(Engine& engine) {
    if (auto* network = engine.GetSystem<AdNetwork>()) return *network;
    return engine.AddSystem(std::make_unique<AdNetwork>(engine));
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    // The outer function runs on the network thread and only builds the inner one; the flag is set
    // on the main thread, before the callback, which therefore already sees the network as
    // initialized.
    Report(settings_.initialisationSeconds, [this, onComplete = std::move(onComplete)] {
        return std::function<void()>([this, onComplete] {
            initialized_ = true;
            if (onComplete) onComplete();
        });
    });
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string adUnitId, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(*this, std::move(adUnitId), size, position);
}

template <class Ad>
void AdNetwork::Load(std::string adUnitId, LoadReport<Ad> onLoaded, int& counter) {
    ++counter;
    // Copied at the call, so a later change of fill mode leaves loads under way as they were, and
    // the network thread need not read the settings.
    const AdFillMode mode = settings_.fillMode;
    Report(settings_.loadLatencySeconds,
           [this, mode, adUnitId = std::move(adUnitId),
            onLoaded = std::move(onLoaded)]() -> std::function<void()> {
               if (mode == AdFillMode::NoFill) return [onLoaded] { onLoaded(nullptr, AdError{"No fill."}); };
               const bool failsToShow = mode == AdFillMode::FailToShow;
               return [this, adUnitId, onLoaded, failsToShow] {
                   // The ad is created inside the report, so it comes into being on the main
                   // thread at delivery.
                   onLoaded(std::make_shared<Ad>(*this, adUnitId, failsToShow), std::nullopt);
               };
           });
}

void AdNetwork::LoadInterstitial(std::string adUnitId, const AdRequest& request,
                                 LoadReport<InterstitialAd> onLoaded) {
    lastRequest_ = request;
    Load<InterstitialAd>(std::move(adUnitId), std::move(onLoaded), interstitialLoads_);
}

void AdNetwork::LoadRewarded(std::string adUnitId, const AdRequest& request,
                             LoadReport<RewardedAd> onLoaded) {
    lastRequest_ = request;
    Load<RewardedAd>(std::move(adUnitId), std::move(onLoaded), rewardedLoads_);
}

void AdNetwork::RunAtNextFrame(std::function<void()> action) {
    engine_.mainThread().Post(std::move(action));
}

void AdNetwork::Report(float delaySeconds, std::function<std::function<void()>()> decide) {
    // The due time is fixed before the work is queued, so time spent waiting for the network
    // thread counts towards the delay instead of adding to it.
    const double dueSeconds = engine_.clock().RealTime() + delaySeconds;
    thread_.Run([this, dueSeconds, decide = std::move(decide)] {
        auto report = decide();
        engine_.mainThread().Post(
            [this, dueSeconds, report = std::move(report)] { DeliverWhenDue(dueSeconds, report); });
    });
}

void AdNetwork::DeliverWhenDue(double dueSeconds, std::function<void()> report) {
    constexpr double kSlackSeconds = 1e-6;  // frame times summed in floating point fall a hair short
    // For a report due at 0.5, a clock at 0.4999995 counts as due, since the slack brings it to
    // 0.5000005; at 0.49 it is posted again.
    if (engine_.clock().RealTime() + kSlackSeconds < dueSeconds) {
        // Posted while the queue drains, so it is looked at again next frame.
        engine_.mainThread().Post(
            [this, dueSeconds, report = std::move(report)] { DeliverWhenDue(dueSeconds, report); });
        return;
    }
    report();
}

FullScreenAdView* AdNetwork::ShownFullScreenAd() const {
    return shownFullScreenAd_.Get();
}

void AdNetwork::SetShownFullScreenAd(FullScreenAdView& view) {
    shownFullScreenAd_ = &view;
}

}  // namespace bw
