/*
 * Gives a house-ad picture a canvas object of its own and switches that object on and off to show
 * or hide the banner. A load result comes back later through the network, so loaded_ changes
 * independently of the wish that Show and Hide record. Refresh combines both with destroyed_
 * through IsOnScreen, which is why Load and Show may come in either order.
 */
#include "engine/sdk/BannerView.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/HouseAdArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace bw {

BannerView::BannerView(AdNetwork& network, std::string adUnitId, AdSize size, AdPosition position)
    : network_(&network), adUnitId_(std::move(adUnitId)), size_(size), position_(position) {
    Engine& engine = network.engine();
    SceneObject& canvas = engine.CreateObject("AdBanner " + adUnitId_);
    canvas.KeepAcrossSceneLoads();
    // Nothing is loaded yet, so the canvas stays inactive until Refresh turns it on.
    canvas.SetActive(false);
    canvas.Add<Canvas>().drawOrder = kDrawOrder;
    SceneObject& pictureObject = engine.CreateObject("Picture", &canvas);
    UiRect& picture = pictureObject.Add<UiRect>();
    picture.size = {float(size_.width), float(size_.height)};
    UiImage& image = pictureObject.Add<UiImage>();
    image.texture = HouseAdPicture(size_.width, size_.height, {0.95f, 0.6f, 0.1f, 1}, {0.8f, 0.2f, 0.1f, 1});
    canvas_ = &canvas;
    picture_ = &picture;
    Place();
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::Load(const AdRequest&) {
    AdNetwork* network = network_.Get();
    if (destroyed_ || !network) return;
    // Mode and payment are copied now, so later changes to the settings leave this load alone. The
    // weak pointer is empty unless a shared_ptr owns the banner, and the result is then dropped.
    const AdFillMode mode = network->Settings().fillMode;
    const AdValue paid = network->Settings().paid;
    std::weak_ptr<BannerView> weak = weak_from_this();
    network->Report(network->Settings().loadLatencySeconds, [weak, mode, paid]() -> std::function<void()> {
        const bool filled = mode != AdFillMode::NoFill;  // a banner has no show step to fail
        return [weak, filled, paid] {
            auto banner = weak.lock();
            if (!banner || banner->destroyed_) return;
            // A reload without fill clears loaded_, which takes a banner already on screen off it.
            banner->loaded_ = filled;
            banner->Refresh();
            if (filled && banner->onLoaded) banner->onLoaded();
            if (filled && banner->onPaid) banner->onPaid(paid);
            if (!filled && banner->onLoadFailed) banner->onLoadFailed(AdError{"No fill."});
        };
    });
}

void BannerView::Show() {
    wantsShown_ = true;
    Refresh();
}

void BannerView::Hide() {
    wantsShown_ = false;
    Refresh();
}

void BannerView::SetPosition(AdPosition position) {
    position_ = position;
    Place();
}

void BannerView::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    AdNetwork* network = network_.Get();  // gone while the engine shuts down, and the picture with it
    SceneObject* canvas = canvas_.Get();
    if (!canvas || !network) return;
    canvas->SetActive(false);  // off the screen this frame; the object goes at its end
    network->engine().Destroy(*canvas);
}

bool BannerView::IsOnScreen() const {
    return loaded_ && wantsShown_ && !destroyed_;
}

void BannerView::Place() {
    UiRect* picture = picture_.Get();
    if (!picture) return;
    // Top centre is the fallback for positions not tested below. Using one point as both anchor
    // and pivot puts the picture flush with the edge: {1, 0} joins its bottom right corner to the
    // screen's.
    Vec2 corner{0.5f, 1};
    if (position_ == AdPosition::TopRight) corner = {1, 1};
    if (position_ == AdPosition::BottomRight) corner = {1, 0};
    picture->AnchorAt(corner);
    picture->pivot = corner;
    picture->offset = {0, 0};
}

void BannerView::Refresh() {
    if (SceneObject* canvas = canvas_.Get()) canvas->SetActive(IsOnScreen());
}

}  // namespace bw
