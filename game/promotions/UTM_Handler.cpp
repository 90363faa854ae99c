/*
 * Turns the records of a server answer into stored promotions, and shows or closes the
 * interstitial one. LoadAndAsignDataByRecursive and GetTexture call each other in a chain: the
 * first checks the index, network and memory and starts the second, which fetches one picture,
 * stores it if it decodes, and asks for the next index. The lists are static, so they are shared
 * by all handlers and outlast them. ShowInterstitialUTM and CloseInterstitialUTM work as a pair
 * through the saved sound state and time scale.
 */
#include "game/promotions/UTM_Handler.h"

#include <cctype>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppServices.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/store/StoreService.h"
#include "game/promotions/PromotionPicture.h"
#include "game/promotions/UTM_Class.h"

namespace bw::game {
namespace {

// Returns the owning pointer itself by reference, so that callers can create or reset the list. A
// value outside the enum ends at the icon list.
std::unique_ptr<std::vector<ImageData>>& ListOf(UTM_Type type) {
    switch (type) {
        case UTM_Type::smartbanner:
            return UTM_Handler::smartBannerList;
        case UTM_Type::native:
            return UTM_Handler::nativeList;
        case UTM_Type::interstitial:
            return UTM_Handler::interstitialList;
        case UTM_Type::videoNative:
            return UTM_Handler::videoNativeList;
        case UTM_Type::videoFullScreen:
            return UTM_Handler::videoFullScreenList;
        case UTM_Type::icon:
            break;
    }
    return UTM_Handler::iconList;
}

}  // namespace

std::string UTM_Handler::RetryLine(int attempt, const std::string& error) {
    return "Network Connection Error (retry - " + std::to_string(attempt) + " time(s)). Error: " + error;
}

const std::map<std::string, std::string, std::less<>>& UTM_Handler::PublisherGames() {
    static const std::map<std::string, std::string, std::less<>> games{
        {"com.breakwater.game", "BW"},
        {"com.breakwater.kestrel", "KS"},
        {"com.breakwater.skyrun", "SR"},
    };
    return games;
}

void UTM_Handler::OnCreated() {
    // The first live handler stays the instance; a later one does not replace it.
    if (!instance_.Get()) instance_ = this;
    object().KeepAcrossSceneLoads();  // a second handler is kept too, as it was placed
}

// OnDeactivated undoes this, so the close button calls the handler only while it is active.
void UTM_Handler::OnActivated() {
    if (UiButton* close = interstitialCloseButton.Get())
        close->clicked.Attach(this, &UTM_Handler::CloseInterstitialUTM);
}

void UTM_Handler::OnDeactivated() {
    if (UiButton* close = interstitialCloseButton.Get())
        close->clicked.Detach(this, &UTM_Handler::CloseInterstitialUTM);
}

void UTM_Handler::OnDestroyed() {
    // Only the registered handler clears the pointer, so destroying a second one leaves Instance()
    // intact.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Don't hold on to the result or its entries: Store() may move the entries as the list grows, and
// ForgetPromotions() deletes the list.
const std::vector<ImageData>* UTM_Handler::GetList(UTM_Type type) {
    return ListOf(type).get();
}

void UTM_Handler::ForgetPromotions() {
    // Relies on the enum values running from 0 to kUTMTypeCount - 1 without gaps; a new kind needs
    // the count raised and a case in ListOf().
    for (int kind = 0; kind < kUTMTypeCount; ++kind) ListOf(UTM_Type(kind)).reset();
}

void UTM_Handler::Store(ImageData promotion) {
    auto& list = ListOf(promotion.typeOf);
    if (!list) list = std::make_unique<std::vector<ImageData>>();
    list->push_back(std::move(promotion));
}

void UTM_Handler::LoadAndAsignDataByRecursive(std::shared_ptr<const UTM_Obj_Class> utmObj,
                                              std::size_t utmIndexValue) {
    // This ends the chain: with three records, indexes 0, 1 and 2 are fetched and the call with 3
    // returns. An empty answer stops at once.
    if (!utmObj || utmIndexValue >= utmObj->UTM_Data.size()) return;
    // Both checks run again before every picture, so losing the network halfway ends the chain but
    // keeps what is already stored.
    if (IsNoInternet()) return ShowDebugLog("Internet Not Available.", DebugType::LogError);
    if (IsLowMemory())
        return ShowDebugLog("Available Memory Less Then " + std::to_string(memoryThreshold) + "MB",
                            DebugType::LogError);
    // Keeps to one picture routine at a time: a new answer that arrives in the middle of a chain
    // replaces that chain.
    StopRoutine(temp_GetTexture);
    temp_GetTexture = StartRoutine(GetTexture(std::move(utmObj), utmIndexValue));
}

// The pointer is taken by value so that the routine shares ownership of the answer; `record`
// refers into it and must stay valid across the waits.
Routine UTM_Handler::GetTexture(std::shared_ptr<const UTM_Obj_Class> utmObj, std::size_t utmIndexValue) {
    const Variables& record = utmObj->UTM_Data[utmIndexValue];
    AnalyticsSent("UTM_TextureRequest_Send", false);
    for (int retry = 0;; ++retry) {
        // Built anew for each attempt, because Send() is given the request by move.
        HttpRequest request = HttpRequest::Get(record.file);
        request.limits.maxBodyBytes = PromotionPicture::kMaxBytes;
        auto call = HttpClient::Of(engine()).Send(std::move(request));
        co_await call->Wait();
        const HttpResponse& answer = call->Response();
        // Only a failed transfer is tried again, up to six attempts in all. An error status or an
        // undecodable picture is given up at once, and each such exit still goes on to the next
        // record.
        if (answer.transferFailed) {
            ShowDebugLog(RetryLine(retry + 1, answer.error), DebugType::LogError);
            if (retry < UTM_Class::kMaxRetries) {
                co_await WaitSeconds{UTM_Class::delayOneSecond};
                continue;
            }
            AnalyticsSent("UTM_TextureRequest_Error", {{"error", answer.error}}, false);
            break;
        }
        // A missing page or a file that is no picture would show as a broken promotion: skip it.
        std::string problem;
        std::shared_ptr<Texture> picture;
        if (answer.Succeeded())
            picture = PromotionPicture::Decode(answer.body, problem);
        else
            problem = "the server answered " + std::to_string(answer.status);
        if (!picture) {
            ShowDebugLog("Promotion picture skipped (" + problem + "): " + record.file, DebugType::LogError);
            AnalyticsSent("UTM_TextureRequest_Error", {{"error", problem}}, false);
            break;
        }
        Store(ImageData(record, std::move(picture)));
        AnalyticsSent("UTM_TextureRequest_Successful", false);
        break;
    }
    // Starting the next download stops this routine; nothing of it runs after this call.
    LoadAndAsignDataByRecursive(std::move(utmObj), utmIndexValue + 1);
}

bool UTM_Handler::IsNoInternet() const {
    const AppServices* services = engine().GetSystem<AppServices>();
    // Without AppServices the network counts as available.
    return services && services->Reachability() == NetworkReachability::NotReachable;
}

// Spaces are dropped and letters lowered before the search, so "MemAvailable:   2048000 kB"
// becomes "memavailable:2048000kb" and yields 2048000. A matching line without digits is passed
// over.
bool UTM_Handler::LoadMemoryInfo() {
    std::ifstream report(meminfoPath);
    if (!report) return false;
    for (std::string line; std::getline(report, line);) {
        std::string folded;
        for (char c : line)
            if (c != ' ') folded += char(std::tolower(static_cast<unsigned char>(c)));
        if (folded.find("memavailable") == std::string::npos) continue;
        const auto digits = folded.find_first_of("0123456789");
        if (digits == std::string::npos) continue;
        long long kilobytes = 0;
        // Capping at 2^40 on each digit keeps the next multiplication by 10 well inside 64 bits,
        // however long the number is; the result is then cut to INT32_MAX to fit the int.
        for (std::size_t i = digits; i < folded.size() && std::isdigit(static_cast<unsigned char>(folded[i]));
             ++i)
            kilobytes = std::min<long long>(kilobytes * 10 + (folded[i] - '0'), 1LL << 40);
        memoryAvailable = int(std::min<long long>(kilobytes, INT32_MAX));
        return true;
    }
    return false;
}

bool UTM_Handler::IsLowMemory() const {
    if (!LoadMemoryInfo()) return false;  // no report: memory does not count as low
    // The division drops the remainder: with a threshold of 400, 410623 kB counts as 400 MB and is
    // low, while 410624 kB is 401 MB and is not.
    return memoryThreshold >= memoryAvailable / 1024;
}

void UTM_Handler::AnalyticsSent(const std::string& data, bool sdkOnly) {
    AnalyticsSent(data, {}, sdkOnly);
}

// The parameters join the log line in key order. Switching debugLog off silences that line only;
// the events are still sent.
void UTM_Handler::AnalyticsSent(const std::string& data, const Parameters& dictionary, bool sdkOnly) {
    std::string line = "Analytics:" + data;
    for (const auto& [key, value] : dictionary) line += "_parameter_" + key + ":" + value;
    ShowDebugLog(line, DebugType::Log);
    if (!sdkOnly) EngineAnalytics::Of(engine()).CustomEvent(data, dictionary);
    AnalyticsSdk::Of(engine()).DefaultApp()->LogEvent(data, dictionary);
}

void UTM_Handler::ShowDebugLog(const std::string& msg, DebugType log) {
    const UTM_Class* service = UtmClass();
    // Without a UTM_Class on the object the line is written.
    if (service && !service->debugLog) return;
    const LogSeverity severity = log == DebugType::LogError     ? LogSeverity::Error
                                 : log == DebugType::logWarning ? LogSeverity::Warning
                                                                : LogSeverity::Info;
    Log::Write(severity, "UTM Log: " + msg);
}

UTM_Class* UTM_Handler::UtmClass() {
    // Looked up on first use and again whenever the handle is empty.
    if (!utmClassObj) utmClassObj = object().Get<UTM_Class>();
    return utmClassObj.Get();
}

std::string UTM_Handler::GetProjectAbbreviation() {
    KeyValueStore& store = StoreService::Of(engine());
    // A stored code wins over the table, so a later change in PublisherGames() does not reach
    // installations that have already stored theirs.
    if (store.HasKey(kAbbreviationKey)) return store.GetString(kAbbreviationKey);
    std::string code = kProductName;
    if (const AppServices* services = engine().GetSystem<AppServices>()) {
        const auto& games = PublisherGames();
        if (auto it = games.find(services->ApplicationId()); it != games.end()) code = it->second;
    }
    store.SetString(kAbbreviationKey, code);
    return code;
}

bool UTM_Handler::IsInterstitualUTMLoaded() const {
    return interstitialList && !interstitialList->empty();
}

SceneObject* UTM_Handler::GetInterstitialObject() {
    if (!interstitialObjectRef) interstitialObjectRef = object().FindChild(kInterstitialObjectName);
    return interstitialObjectRef.Get();
}

void UTM_Handler::ShowInterstitialUTM(float timeScaleAfterAd) {
    SceneObject* promotion = GetInterstitialObject();
    // With nothing to show, the caller still gets the time scale it asked for, so the game does
    // not stay stopped.
    if (!IsInterstitualUTMLoaded() || !promotion) {
        engine().clock().SetTimeScale(timeScaleAfterAd);
        return;
    }
    AudioSystem& audio = AudioSystem::Of(engine());
    // Must be read before the pause below; otherwise closing would restore "paused" and leave the
    // game silent.
    lastAudioListenerState = audio.Paused();
    audio.SetPaused(true);
    // Closing applies the caller's value, not the scale that was in force when the promotion
    // opened.
    lastTimeScale = timeScaleAfterAd;
    engine().clock().SetTimeScale(0);
    promotion->SetActive(true);
}

void UTM_Handler::CloseInterstitialUTM() {
    // Sound and time are restored even if the promotion object can no longer be found.
    if (SceneObject* promotion = GetInterstitialObject()) promotion->SetActive(false);
    AudioSystem::Of(engine()).SetPaused(lastAudioListenerState);
    engine().clock().SetTimeScale(lastTimeScale);
}

}  // namespace bw::game
