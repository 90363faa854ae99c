#pragma once
// An interstitial or rewarded ad of the local network: loaded once, shown at most once. Showing
// puts a FullScreenAdView over everything; opened, paid, failed-to-show and closed reports come back
// through the network thread to the main thread, in that order.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/sdk/AdError.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdValue.h"

namespace bw {

class FullScreenAdView;
class SceneObject;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    /// Reports, on the main thread.
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;  // after the opened report

    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    /// Loaded, not shown yet and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    bool IsShowing() const;
    /// Takes the ad off the screen (without a closed report) and makes it unshowable.
    void Destroy();
    /// The player's close, as the close button does it: ignored until the view allows closing.
    void Close();
    /// The view while the ad is on screen, else null.
    FullScreenAdView* View() const { return view_.Get(); }
    const std::string& AdUnitId() const { return adUnitId_; }

protected:
    FullScreenAd(AdNetwork& network, std::string adUnitId, bool failsToShow);

    /// Shows the ad for `countdownSeconds`; `onWatched` runs when the countdown ends.
    void Present(float countdownSeconds, bool closableEarly, std::function<void()> onWatched);
    /// Runs `report` on the main thread after a pass through the network thread, if the ad still exists.
    void ReportLater(std::function<void(FullScreenAd&)> report);

private:
    void RemoveView();

    Handle<AdNetwork> network_;
    std::string adUnitId_;
    bool failsToShow_;
    bool shown_ = false;
    bool destroyed_ = false;
    Handle<FullScreenAdView> view_;
};

}  // namespace bw
