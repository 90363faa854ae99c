/*
 * Asks the promotion server for its promotions after the object starts and passes the parsed
 * answer on. The start-up routine waits, then tests in turn for a handler, a server address, a
 * network and enough memory, and the first test that fails ends it. Otherwise it starts the
 * request routine, which posts a form, repeats it while the transfer fails, and gives the parsed
 * records to the handler from index 0. The handler is looked up again after each wait, and the
 * stored routine handle tells whether a request is under way.
 */
#include "game/promotions/UTM_Class.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppServices.h"
#include "game/promotions/PromotionResponse.h"
#include "game/promotions/UTM_Handler.h"

namespace bw::game {
namespace {

constexpr std::size_t kLoggedAnswerBytes = 1024;
// Looked for inside the answer's body; the status code plays no part in spotting a refusal.
constexpr std::string_view kRefusalPage = "<title>Too Many Requests</title>";

/// The server's text as it may go into the log: control characters (but line breaks and tabs)
/// become '?', and a long answer is cut with a note of what was left out.
std::string LoggableAnswer(std::string_view text) {
    std::string shown(text.substr(0, kLoggedAnswerBytes));
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and turn
    // into '?', which would ruin UTF-8 text.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') c = '?';
    if (text.size() > kLoggedAnswerBytes)
        shown += " ... (" + std::to_string(text.size() - kLoggedAnswerBytes) + " more bytes)";
    return shown;
}

}  // namespace

std::string UTM_Class::EndpointUrl() const {
    std::string server = commandLineServer.empty() ? serverAddress : commandLineServer;
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server.empty() ? std::string() : server + kEndpointPath;
}

UTM_Handler* UTM_Class::Handler() {
    return object().Get<UTM_Handler>();
}

void UTM_Class::OnFirstFrame() {
    StartRoutine(StartUp());
}

Routine UTM_Class::StartUp() {
    co_await WaitSeconds{delayOneSecond};
    UTM_Handler* handler = Handler();
    if (!handler) {
        Log::Error("UTM Log: the promotion service has no UTM_Handler beside it; promotions are off");
        co_return;
    }
    if (EndpointUrl().empty()) {
        handler->ShowDebugLog("No promotion server configured; promotions are off.", DebugType::Log);
        co_return;
    }
    if (handler->IsNoInternet()) {
        handler->ShowDebugLog("Internet Not Available.", DebugType::LogError);
        co_return;
    }
    if (handler->IsLowMemory()) {
        handler->ShowDebugLog("Not Enough Memory Available.", DebugType::LogError);
        co_return;
    }
    StopRoutine(refrence_FetchingUTMDataFromServer);
    refrence_FetchingUTMDataFromServer = StartRoutine(FetchingUTMDataFromServer());
}

Routine UTM_Class::FetchingUTMDataFromServer() {
    const AppServices* services = engine().GetSystem<AppServices>();
    const std::string package = services ? services->ApplicationId() : std::string(kDefaultApplicationId);
    // `retry` runs from 0 to 5, so at most six requests go out, and the log counts the attempts 1
    // to 6. Only a failed transfer repeats; every other outcome leaves the loop.
    for (int retry = 0;; ++retry) {
        auto call = HttpClient::Of(engine()).Send(HttpRequest::PostForm(
            EndpointUrl(), {{"package", package}, {"header", "0"}, {"utm_format", "1"}}));
        if (UTM_Handler* handler = Handler()) handler->AnalyticsSent("UTM_ServerRequest_Send", false);
        co_await call->Wait();
        UTM_Handler* handler = Handler();
        if (!handler) break;
        const HttpResponse& answer = call->Response();
        if (answer.transferFailed) {
            handler->ShowDebugLog(UTM_Handler::RetryLine(retry + 1, answer.error), DebugType::LogError);
            if (retry < kMaxRetries) {
                co_await WaitSeconds{delayOneSecond};
                continue;
            }
            handler->AnalyticsSent("UTM_ServerRequest_Error", {{"error", answer.error}}, false);
            break;
        }
        handler->ShowDebugLog("API Response : \n" + LoggableAnswer(answer.body), DebugType::Log);
        // Tested before parsing, so that a refusal gets its own message instead of being reported
        // as bad data.
        if (answer.body.find(kRefusalPage) != std::string::npos) {
            handler->ShowDebugLog(
                "Too Many Requests to Server. Wait for 10 mints, then Re-Launch the Application",
                DebugType::LogError);
            break;
        }
        Log::Info("ValueJSssson" + std::string(answer.transferFailed ? "False" : "True"));
        std::string error;
        std::vector<std::string> repairs;
        auto response = PromotionResponse::Parse(answer.body, error, &repairs);
        if (!response) {
            handler->ShowDebugLog("Issue in Data From Server Side.", DebugType::LogError);
            handler->ShowDebugLog("The answer was refused: " + error, DebugType::LogError);
            handler->AnalyticsSent("UTM_ServerRequest_DataInvalid", false);
            break;
        }
        for (const std::string& repair : repairs)
            handler->ShowDebugLog("Answer repaired: " + repair, DebugType::logWarning);
        handler->LoadAndAsignDataByRecursive(std::make_shared<const UTM_Obj_Class>(std::move(*response)), 0);
        handler->AnalyticsSent("UTM_ServerRequest_Successful", false);
        break;
    }
    // Every way out of the loop ends here. From now on IsRequesting() no longer reports this
    // request, though pictures may still be downloading.
    refrence_FetchingUTMDataFromServer = {};
}

}  // namespace bw::game
