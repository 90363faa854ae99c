#pragma once
// A promotion widget: an image with a button that shows the downloaded promotions of its kind
// meant for its screen, one after another, each for its own duration (real time), and opens the
// shown game's store page with a referral tag when tapped. With nothing to show it opens
// `defaultURL`. Every showing sends an impression event, every tap a click event (SDK only).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "game/promotions/ImageData.h"
#include "game/promotions/Screen_Name.h"
#include "game/promotions/UTM_Type.h"

namespace bw {
class UiButton;
class UiImage;
}  // namespace bw

namespace bw::game {

class CrossPromitionAD final : public Behaviour {
public:
    /// The store's page of a game, for links that are a bare package identifier.
    static constexpr const char* kStoreDetailsAddress = "https://store.breakwater.example/apps/details?id=";
    static constexpr const char* kReferrerTag = "&referrer=utm_source";

    UTM_Type type = UTM_Type::icon;
    Screen_Name screenName = Screen_Name::MainMenu;
    std::string defaultURL = "https://store.breakwater.example/publisher/breakwater-games";
    int iconIndex = 0;      // lets several icon widgets on one screen show different icons
    float defaultTime = 5;  // seconds before looking again when there is nothing to show

    /// Rotation counters shared by every widget of a kind (icons count per widget).
    static inline int smartBannerIndex = 0, nativeIndex = 0, interstitialIndex = 0, videoNativeIndex = 0,
                      videoFullScreenIndex = 0;

    static void Describe(FieldTable<CrossPromitionAD>& t) {
        t.Field("type", &CrossPromitionAD::type);
        t.Field("screenName", &CrossPromitionAD::screenName);
        t.Field("defaultURL", &CrossPromitionAD::defaultURL);
        t.Field("iconIndex", &CrossPromitionAD::iconIndex);
        t.Field("defaultTime", &CrossPromitionAD::defaultTime);
    }

    void CalculateNextUTM();
    void CalculattionIcon(const std::vector<ImageData>* iconList, int& adIndex);
    void CalculattionsGeneral(UTM_Type utmType, int& adIndex);
    /// Opens `url` (a package identifier becomes its store page) with this game's referral tag.
    void ButtonClickOpenURL(const std::string& url, const std::string& UTMname);

    /// The promotion shown now, or null (nothing yet, or the default).
    const std::string& ShownTitle() const { return shownTitle_; }
    float CalculatingTime() const { return calculatingTime; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAfterFrame() override;

private:
    void Show(const ImageData& promotion);
    void ShowDefault();
    void OpenShown();
    void SendToSdk(const std::string& name, const std::map<std::string, std::string>& parameters);
    static int& CounterOf(UTM_Type kind);

    Handle<UiImage> image;
    Handle<UiButton> button;
    Notification<>::ListenerId buttonListener_ = 0;
    int iconShowingIndex = 0;
    std::vector<ImageData> iconListCustom;  // the icons meant for this screen, in arrival order
    std::size_t iconsLookedAt_ = 0;         // icons of the list already considered for iconListCustom
    float calculatingTime = 0;
    bool isImageSwitched = false;
    std::string shownUrl_;
    std::string shownTitle_;
};

}  // namespace bw::game
