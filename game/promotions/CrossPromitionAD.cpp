/*
 * Chooses a promotion for one widget, shows it for its duration, then chooses again. Activation
 * and the frame countdown both lead to CalculateNextUTM, which takes the icon path or the general
 * path; when a promotion is found, Show stores its picture, link, title and time. A tap opens the
 * stored link through ButtonClickOpenURL. Widgets of one non-icon kind advance a common static
 * counter, so together they step through the list rather than each repeating it.
 */
#include "game/promotions/CrossPromitionAD.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AppServices.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/promotions/UTM_Handler.h"

namespace bw::game {

// Returns a reference because CalculattionsGeneral writes the advanced position back through it,
// for every widget of the kind to see.
int& CrossPromitionAD::CounterOf(UTM_Type kind) {
    switch (kind) {
        case UTM_Type::smartbanner:
            return smartBannerIndex;
        case UTM_Type::native:
            return nativeIndex;
        case UTM_Type::interstitial:
            return interstitialIndex;
        case UTM_Type::videoNative:
            return videoNativeIndex;
        case UTM_Type::videoFullScreen:
            return videoFullScreenIndex;
        case UTM_Type::icon:
            break;
    }
    static int unused = 0;  // icons keep their counter per widget
    return unused;
}

void CrossPromitionAD::OnActivated() {
    calculatingTime = defaultTime;
    if (type == UTM_Type::icon) iconShowingIndex = 0;
    // Activating one such widget restarts the rotation for all widgets of its kind; the counters
    // of the other shared kinds carry on where they were.
    if (type == UTM_Type::smartbanner || type == UTM_Type::native) CounterOf(type) = 0;
    image = object().Get<UiImage>();
    button = object().Get<UiButton>();
    // The lambda cannot be named again when detaching, so the listener id is kept for
    // OnDeactivated.
    if (UiButton* b = button.Get()) buttonListener_ = b->clicked.Attach([this] { OpenShown(); });
    CalculateNextUTM();
}

void CrossPromitionAD::OnDeactivated() {
    if (UiButton* b = button.Get()) b->clicked.Detach(buttonListener_);
}

void CrossPromitionAD::OnAfterFrame() {
    // Unscaled time keeps the rotation going while the game is paused or slowed.
    calculatingTime -= clock().UnscaledDeltaTime();
    if (calculatingTime <= 0 && !isImageSwitched) {
        isImageSwitched = true;
        CalculateNextUTM();
    }
}

void CrossPromitionAD::CalculateNextUTM() {
    if (type == UTM_Type::icon)
        CalculattionIcon(UTM_Handler::GetList(UTM_Type::icon), iconShowingIndex);
    else
        CalculattionsGeneral(type, CounterOf(type));
    isImageSwitched = false;
}

// Rotates through the icons meant for this screen. The widget's fixed iconIndex is added to its
// moving adIndex, so widgets with different offsets can show different icons at the same step.
void CrossPromitionAD::CalculattionIcon(const std::vector<ImageData>* iconList, int& adIndex) {
    if (!iconList || iconList->empty()) {
        ShowDefault();
        calculatingTime = defaultTime;
        return;
    }
    const std::string_view screen = ScreenNameText(screenName);
    // The position survives between calls, so icons that arrive later are added once and earlier
    // ones are not copied again. This relies on the list only growing at its end.
    for (; iconsLookedAt_ < iconList->size(); ++iconsLookedAt_)
        if ((*iconList)[iconsLookedAt_].ShowsOn(screen))
            iconListCustom.push_back((*iconList)[iconsLookedAt_]);
    if (iconListCustom.empty()) return;  // none for this screen yet: as it was, looked at again next frame
    const int size = int(iconListCustom.size());
    // The double remainder keeps the index in range for a negative iconIndex too: with -1 + 0 and
    // three icons, -1 % 3 is -1, adding 3 gives 2, the last icon.
    const ImageData& shown = iconListCustom[std::size_t(((iconIndex + adIndex) % size + size) % size)];
    Show(shown);
    adIndex = adIndex + 1 >= size ? 0 : adIndex + 1;
    SendToSdk(shown.title + "_" + std::string(screen) + "_" + std::string(UTMTypeName(UTM_Type::icon)), {});
}

// Starts at the shared counter and takes the first promotion that suits the screen, then leaves
// the counter just behind it.
void CrossPromitionAD::CalculattionsGeneral(UTM_Type utmType, int& adIndex) {
    const std::vector<ImageData>* list = UTM_Handler::GetList(utmType);
    if (!list || list->empty()) {
        ShowDefault();
        calculatingTime = defaultTime;
        return;
    }
    const int size = int(list->size());
    // Brings the counter back into the list: with four records, 4 becomes 0 and -1 becomes 3. It
    // also covers a list whose size differs from the last call.
    if (adIndex >= size || adIndex < 0) adIndex = ((adIndex % size) + size) % size;
    const std::string_view screen = ScreenNameText(screenName);
    int found = -1;
    // These two kinds take the next record whatever screens it lists.
    if (utmType == UTM_Type::interstitial || utmType == UTM_Type::videoFullScreen) {
        found = adIndex;
    } else {
        // Looks at each record at most once, wrapping at the end: from 3 in a list of four the
        // order is 3, 0, 1, 2.
        for (int step = 0; step < size && found < 0; ++step)
            if ((*list)[std::size_t((adIndex + step) % size)].ShowsOn(screen))
                found = (adIndex + step) % size;
    }
    if (found < 0) {  // nothing of this kind for this screen: the default, the picture left as it was
        shownUrl_ = defaultURL;
        shownTitle_.clear();
        calculatingTime = defaultTime;
        return;
    }
    const ImageData& shown = (*list)[std::size_t(found)];
    Show(shown);
    adIndex = found + 1;  // a counter equal to the size folds back next time
    SendToSdk(shown.title + "_" + std::string(screen) + "_" + std::string(UTMTypeName(utmType)), {});
}

void CrossPromitionAD::Show(const ImageData& promotion) {
    if (UiImage* picture = image.Get()) {
        // The downloaded picture is used whole, so a sprite rectangle left from the previous
        // texture must be cleared.
        picture->texture = promotion.sprite;
        picture->spritePosition = {};
        picture->spriteSize = {};
    }
    shownUrl_ = promotion.link;
    shownTitle_ = promotion.title;
    calculatingTime = float(promotion.duration);
}

// Changes only the link and title; the picture stays, and the caller sets the time until the next
// look. The empty title is what makes OpenShown report "Default".
void CrossPromitionAD::ShowDefault() {
    shownUrl_ = defaultURL;
    shownTitle_.clear();
}

void CrossPromitionAD::OpenShown() {
    ButtonClickOpenURL(shownUrl_, shownTitle_.empty() ? "Default" : shownTitle_);
}

void CrossPromitionAD::ButtonClickOpenURL(const std::string& url, const std::string& UTMname) {
    // A desktop player expects the store's page, so every platform takes the path of the store
    // app: a bare package identifier becomes its page, and the referral tag is replaced.
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // The prefix test ignores case, and only a bare identifier is lowered; a full address keeps
    // its case, which can matter in a path.
    std::string address = lower.rfind("com.", 0) == 0 ? kStoreDetailsAddress + lower : url;
    // Drops the old tag and everything after it, so the address never carries two referrers.
    if (const auto tag = address.find(kReferrerTag); tag != std::string::npos) address.erase(tag);
    UTM_Handler* handler = UTM_Handler::Instance();
    const std::string project =
        handler ? handler->GetProjectAbbreviation() : std::string(UTM_Handler::kProductName);
    // "%3D" is an encoded equals sign, which keeps the text behind it part of the referrer value
    // instead of starting a new one.
    address += std::string(kReferrerTag) + "%3D" + project + "_" + std::string(UTMTypeName(type)) + "_" +
               std::string(ScreenNameText(screenName));
    // An address cannot hold raw spaces, and the project name may bring some; this must come after
    // the tag is appended.
    std::erase(address, ' ');
    if (AppServices* services = engine().GetSystem<AppServices>()) services->OpenAddress(address);
    Log::Info("Referral : " + address);
    SendToSdk(UTMname + "_" + std::string(ScreenNameText(screenName)) + "_" + std::string(UTMTypeName(type)),
              {{"CTR", "1"}});
}

void CrossPromitionAD::SendToSdk(const std::string& name,
                                 const std::map<std::string, std::string>& parameters) {
    // The handler is preferred; without one the event goes straight to the default analytics app,
    // so a widget also reports in a scene that has no handler.
    if (UTM_Handler* handler = UTM_Handler::Instance())
        handler->AnalyticsSent(name, parameters, true);
    else
        AnalyticsSdk::Of(engine()).DefaultApp()->LogEvent(name, parameters);
}

}  // namespace bw::game
