#pragma once
// The promotion store of the cross-promotion service: the downloaded promotions sorted by kind
// (lists that live for the whole launch), the picture downloads one after another, the service's
// analytics and log, the network and memory checks, the project code used in referral tags, and
// the interstitial promotion (which stops time and sound while it is up). It sits on the service
// object beside UTM_Class, kept across scene loads.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "game/promotions/DebugType.h"
#include "game/promotions/ImageData.h"
#include "game/promotions/UTM_Type.h"
#include "game/promotions/Variables.h"

namespace bw {
class SceneObject;
}

namespace bw::game {

class UTM_Class;

class UTM_Handler final : public Behaviour {
public:
    using Parameters = std::map<std::string, std::string>;

    /// The publisher's games and their project codes, for referral tags.
    static const std::map<std::string, std::string, std::less<>>& PublisherGames();
    static constexpr const char* kAbbreviationKey = "Abbrivation";
    static constexpr const char* kProductName = "Breakwater";
    static constexpr const char* kInterstitialObjectName = "interstitialUTM";

    int memoryThreshold = 400;  // megabytes: with this much available or less, nothing is fetched
    Handle<UiButton> interstitialCloseButton;  // on the interstitial promotion; closes it
    float lastTimeScale = 1;
    bool lastAudioListenerState = false;

    /// The downloaded promotions of each kind; each list exists from its first entry on.
    static inline std::unique_ptr<std::vector<ImageData>> iconList, smartBannerList, nativeList,
        interstitialList, videoNativeList, videoFullScreenList;
    static inline int memoryAvailable = 0;  // kB, from the last read of the memory report
    /// The system's memory report; tests point it at a file of their own.
    static inline std::filesystem::path meminfoPath = "/proc/meminfo";

    static void Describe(FieldTable<UTM_Handler>& t) {
        t.Field("memoryThreshold", &UTM_Handler::memoryThreshold);
        t.Field("interstitialCloseButton", &UTM_Handler::interstitialCloseButton);
        t.Method("CloseInterstitialUTM", &UTM_Handler::CloseInterstitialUTM);
    }

    static UTM_Handler* Instance() { return instance_.Get(); }
    /// The kind's list, or null before its first entry.
    static const std::vector<ImageData>* GetList(UTM_Type type);
    /// Drops every list, as a new launch starts with none (tests).
    static void ForgetPromotions();

    /// Downloads the picture of record `utmIndexValue` and of every record after it, one at a time.
    void LoadAndAsignDataByRecursive(std::shared_ptr<const UTM_Obj_Class> utmObj, std::size_t utmIndexValue);

    bool IsNoInternet() const;
    bool IsLowMemory() const;
    /// Reads MemAvailable from the memory report into memoryAvailable; false when it cannot.
    static bool LoadMemoryInfo();

    /// Writes "Analytics:<data>" (and each parameter) to the service log, sends the event to the
    /// engine's analytics service unless `sdkOnly`, and always to the analytics SDK.
    void AnalyticsSent(const std::string& data, bool sdkOnly);
    void AnalyticsSent(const std::string& data, const Parameters& dictionary, bool sdkOnly);
    /// The line a failed attempt logs; `attempt` counts from 1.
    static std::string RetryLine(int attempt, const std::string& error);
    /// "UTM Log: <msg>" in the engine log at that severity, when the service's debugLog is on.
    void ShowDebugLog(const std::string& msg, DebugType log);

    /// The stored "Abbrivation", else this game's code from PublisherGames(), else the product
    /// name; stored on first use.
    std::string GetProjectAbbreviation();

    bool IsInterstitualUTMLoaded() const;
    /// With an interstitial promotion loaded: holds sound and time (remembering both) and shows
    /// it; otherwise just sets the time scale to `timeScaleAfterAd`.
    void ShowInterstitialUTM(float timeScaleAfterAd);
    void CloseInterstitialUTM();
    SceneObject* GetInterstitialObject();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    Routine GetTexture(std::shared_ptr<const UTM_Obj_Class> utmObj, std::size_t utmIndexValue);
    void Store(ImageData promotion);
    UTM_Class* UtmClass();

    static inline Handle<UTM_Handler> instance_;
    RoutineHandle temp_GetTexture;
    Handle<UTM_Class> utmClassObj;
    Handle<SceneObject> interstitialObjectRef;
};

}  // namespace bw::game
