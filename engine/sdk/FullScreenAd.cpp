/*
 * Runs the single showing of a full-screen ad, from Present through the view's countdown to Close.
 * The ad holds its view by handle and the view's callbacks hold the ad weakly, so either may go
 * first. Reports to the game pass through ReportLater and so never run inside the call that caused
 * them.
 */
#include "engine/sdk/FullScreenAd.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/sdk/HouseAdArt.h"

namespace bw {

FullScreenAd::FullScreenAd(AdNetwork& network, std::string adUnitId, bool failsToShow)
    : network_(&network), adUnitId_(std::move(adUnitId)), failsToShow_(failsToShow) {}

FullScreenAd::~FullScreenAd() {
    RemoveView();
}

bool FullScreenAd::IsShowing() const {
    return view_.Get() != nullptr;
}

void FullScreenAd::Destroy() {
    destroyed_ = true;
    RemoveView();
}

void FullScreenAd::Close() {
    FullScreenAdView* view = view_.Get();
    // The close button, the automatic close and direct calls all meet here; a second close finds
    // no view and reports nothing.
    if (!view || !view->CanClose()) return;
    RemoveView();
    ReportLater([](FullScreenAd& ad) {
        if (ad.onClosed) ad.onClosed();
    });
}

void FullScreenAd::Present(float countdownSeconds, bool closableEarly, std::function<void()> onWatched) {
    AdNetwork* network = network_.Get();
    if (!network) return;
    if (!CanShowAd() || failsToShow_) {
        const AdError error{destroyed_ ? "The ad was destroyed."
                            : shown_   ? "The ad has already been shown."
                                       : "The ad could not be shown."};
        // A refused attempt uses up the ad too: with failsToShow_ set, the first call reports
        // "could not be shown" and the next "already been shown".
        shown_ = true;
        ReportLater([error](FullScreenAd& ad) {
            if (ad.onFailedToShow) ad.onFailedToShow(error);
        });
        return;
    }
    shown_ = true;
    SceneObject& root = network->engine().CreateObject("FullScreenAd " + adUnitId_);
    root.KeepAcrossSceneLoads();
    FullScreenAdView& view = root.Add<FullScreenAdView>();
    view.Build(HouseAdPicture(640, 400, {0.1f, 0.45f, 0.85f, 1}, {0.05f, 0.15f, 0.4f, 1}), countdownSeconds,
               closableEarly, network->Settings().autoCloseSeconds);
    // The view's object can last until the end of the frame after the ad is gone, hence no strong
    // or raw pointer in its callbacks.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    view.onCountdownEnded = [weak, onWatched = std::move(onWatched)] {
        if (weak.lock() && onWatched) onWatched();
    };
    view.onCloseClicked = [weak] {
        if (auto ad = weak.lock()) ad->Close();
    };
    view_ = &view;
    network->SetShownFullScreenAd(view);
    // One report carries both calls, which keeps opened ahead of paid.
    ReportLater([paid = network->Settings().paid](FullScreenAd& ad) {
        if (ad.onOpened) ad.onOpened();
        if (ad.onPaid) ad.onPaid(paid);
    });
}

void FullScreenAd::ReportLater(std::function<void(FullScreenAd&)> report) {
    AdNetwork* network = network_.Get();
    if (!network) return;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    network->Report(0, [weak, report = std::move(report)] {
        return std::function<void()>([weak, report] {
            if (auto ad = weak.lock()) report(*ad);
        });
    });
}

void FullScreenAd::RemoveView() {
    FullScreenAdView* view = view_.Get();
    AdNetwork* network = network_.Get();
    // Cleared before the object is really gone, so IsShowing turns false at once.
    view_ = nullptr;
    if (!view || !network) return;
    view->object().SetActive(false);  // off the screen this frame; the object goes at its end
    network->engine().Destroy(view->object());
}

}  // namespace bw
