#pragma once
// A banner of the local ad network: a house-ad picture of a fixed size in one place of the screen,
// drawn over the game and every menu. It shows once its load succeeds, unless hidden meanwhile.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/sdk/AdError.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdPosition.h"
#include "engine/sdk/AdRequest.h"
#include "engine/sdk/AdSize.h"
#include "engine/sdk/AdValue.h"

namespace bw {

class SceneObject;
class UiRect;

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    /// Canvas draw order of banners: above the game's UI, below full-screen ads.
    static constexpr int kDrawOrder = 9000;

    /// Reports, on the main thread.
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void(const AdValue&)> onPaid;  // after a successful load

    BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void Load(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    /// Removes the picture for good; the view then ignores every call.
    void Destroy();

    bool IsLoaded() const { return loaded_; }
    bool IsDestroyed() const { return destroyed_; }
    /// Loaded, shown and not destroyed: the picture is drawn.
    bool IsOnScreen() const;
    AdPosition Position() const { return position_; }
    AdSize Size() const { return size_; }
    const std::string& AdUnitId() const { return adUnitId_; }
    /// The picture's rectangle as last laid out; null once destroyed.
    UiRect* PictureRect() const { return picture_.Get(); }

private:
    void Place();
    void Refresh();

    Handle<AdNetwork> network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    Handle<SceneObject> canvas_;  // kept across scene loads; inactive while not on screen
    Handle<UiRect> picture_;
    bool loaded_ = false;
    bool wantsShown_ = true;  // a banner shows as soon as it loads unless hidden before
    bool destroyed_ = false;
};

}  // namespace bw
