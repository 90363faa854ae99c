/*
 * Runs HTTP exchanges on a worker thread and hands the answers to the main thread. Send queues a
 * closure that calls Perform, which blocks in libcurl until the transfer ends, then posts the
 * response to the main thread's queue, where the call is completed. Failures come back inside the
 * response, not as exceptions. The cancel flag of the call and the client's stopping flag are the
 * state that both threads touch, and both are atomic.
 */
#include "engine/net/HttpClient.h"

#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/CurlFunctions.h"

namespace bw {
namespace {

// Lives on Perform's stack and holds references to its arguments. The callbacks that get it run
// inside curl_easy_perform on the same thread, so it needs no lock.
struct Transfer {
    const HttpRequest& request;
    const std::function<bool()>& cancelled;
    std::string body;
    bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before the piece is added: with a limit of 1000 bytes and 900 held, a piece of 200 is
    // refused whole. This also covers answers that do not announce their length, which
    // CURLOPT_MAXFILESIZE_LARGE cannot stop in advance.
    if (transfer.body.size() + bytes > transfer.request.limits.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int KeepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 makes libcurl abort the transfer.
    return static_cast<Transfer*>(user)->cancelled() ? 1 : 0;
}

std::string FormBody(const CurlFunctions& curl, CURL* exchange, const HttpRequest& request) {
    std::string body;
    for (const auto& [name, value] : request.form) {
        // Escaped, so that "a b" with the value "1&2" becomes "a%20b=1%262" and the & cannot start
        // a new field. For an empty string libcurl takes length 0 as a request to measure it,
        // which gives 0 again.
        char* n = curl.curl_easy_escape(exchange, name.data(), int(name.size()));
        char* v = curl.curl_easy_escape(exchange, value.data(), int(value.size()));
        if (!body.empty()) body += '&';
        body += std::string(n ? n : "") + "=" + (v ? v : "");
        curl.curl_free(n);
        curl.curl_free(v);
    }
    return body;
}

// libcurl, loaded and set up once for the process; nullptr, with why in `error`, when it cannot be.
const CurlFunctions* Curl(std::string& error) {
    const CurlFunctions* curl = CurlFunctions::Load(error);
    static std::once_flag once;
    // The constructor and the worker can both get here, and libcurl's global setup must not run
    // twice at once. A failed load does not use up the flag.
    if (curl) std::call_once(once, [curl] { curl->curl_global_init(CURL_GLOBAL_DEFAULT); });
    return curl;
}

}  // namespace

HttpClient::HttpClient(Engine& engine)
    : engine_(engine), stopping_(std::make_shared<std::atomic<bool>>(false)) {
    std::string error;
    // Loaded early only to warn at the start; Perform asks again and reports the failure in each
    // response.
    if (!Curl(error)) Log::Warning("HTTP: " + error + "; every exchange will fail");
}

HttpClient::~HttpClient() {
    *stopping_ = true;
}

HttpClient& HttpClient::Of(Engine& engine) {
    if (auto* client = engine.GetSystem<HttpClient>()) return *client;
    return engine.AddSystem(std::make_unique<HttpClient>(engine));
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    MainThreadQueue& mainThread = engine_.mainThread();  // the engine outlives its systems' threads
    // Captures the shared flag and not `this`, so the closure does not depend on the client's
    // members. It also holds the call, so the caller may drop its own pointer.
    thread_.Run([call, request = std::move(request), stopping = stopping_, &mainThread] {
        // Either the call's own cancel or the client going away ends the transfer.
        HttpResponse response = Perform(request, [&] { return call->IsCancelled() || *stopping; });
        // Complete writes plain members that the main thread reads without a lock, so it has to
        // run there.
        mainThread.Post(
            [call, response = std::move(response)]() mutable { call->Complete(std::move(response)); });
    });
    return call;
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::function<bool()>& cancelled) {
    HttpResponse response;
    std::string error;
    const CurlFunctions* library = Curl(error);
    if (!library) {
        response.transferFailed = true;
        response.error = "The HTTP library is missing: " + error;
        return response;
    }
    const CurlFunctions& curl = *library;
    // A call cancelled while it waited in the queue never starts a transfer.
    CURL* exchange = cancelled() ? nullptr : curl.curl_easy_init();
    if (!exchange) {
        response.transferFailed = true;
        response.error = cancelled() ? "The transfer was cancelled." : "Could not start a transfer.";
        return response;
    }
    Transfer transfer{request, cancelled, {}, false};
    // Fractions of a millisecond are cut off, so 2.5 s gives 2500. For the total time libcurl
    // takes 0 as no limit.
    const auto milliseconds = [](double seconds) { return long(seconds * 1000); };
    char errorText[CURL_ERROR_SIZE] = "";
    curl.curl_easy_setopt(exchange, CURLOPT_URL, request.url.c_str());
    // Set for redirects as well, or a server's redirect could lead to another protocol that
    // libcurl supports.
    curl.curl_easy_setopt(exchange, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(exchange, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(exchange, CURLOPT_FOLLOWLOCATION, 1L);
    curl.curl_easy_setopt(exchange, CURLOPT_MAXREDIRS, request.limits.maxRedirects);
    curl.curl_easy_setopt(exchange, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.limits.connectSeconds));
    curl.curl_easy_setopt(exchange, CURLOPT_TIMEOUT_MS, milliseconds(request.limits.totalSeconds));
    curl.curl_easy_setopt(exchange, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.limits.maxBodyBytes));
    curl.curl_easy_setopt(exchange, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are on a thread
    curl.curl_easy_setopt(exchange, CURLOPT_WRITEFUNCTION, AppendBody);
    curl.curl_easy_setopt(exchange, CURLOPT_WRITEDATA, &transfer);
    // Must be 0 although nothing is displayed: otherwise libcurl never calls KeepGoing, and
    // cancelling has no effect.
    curl.curl_easy_setopt(exchange, CURLOPT_NOPROGRESS, 0L);
    curl.curl_easy_setopt(exchange, CURLOPT_XFERINFOFUNCTION, KeepGoing);
    curl.curl_easy_setopt(exchange, CURLOPT_XFERINFODATA, &transfer);
    curl.curl_easy_setopt(exchange, CURLOPT_ERRORBUFFER, errorText);
    // libcurl keeps only a pointer to the post data, so this string has to live until the transfer
    // is over.
    const std::string form = FormBody(curl, exchange, request);
    if (request.method == HttpRequest::Method::PostForm) {
        curl.curl_easy_setopt(exchange, CURLOPT_POSTFIELDSIZE, long(form.size()));
        curl.curl_easy_setopt(exchange, CURLOPT_POSTFIELDS, form.c_str());
    }
    const CURLcode code = curl.curl_easy_perform(exchange);
    // This only says that an answer arrived: a 404 comes through here too, with its status and
    // body.
    if (code == CURLE_OK) {
        curl.curl_easy_getinfo(exchange, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    } else {
        response.transferFailed = true;
        // The size is asked first, because AppendBody's refusal reaches us only as a general write
        // error. libcurl's own text is used when neither size nor cancelling explains the failure.
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            response.error =
                "The answer is larger than " + std::to_string(request.limits.maxBodyBytes) + " bytes.";
        else if (cancelled())
            response.error = "The transfer was cancelled.";
        else
            response.error = errorText[0] ? errorText : curl.curl_easy_strerror(code);
    }
    curl.curl_easy_cleanup(exchange);
    return response;
}

}  // namespace bw
