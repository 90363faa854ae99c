#pragma once
// The engine's HTTP client, on libcurl. Exchanges run one after another on a thread of their own
// and every response is handed to the main thread through the engine's main-thread queue, so game
// code reads it in a later frame. Only http and https are spoken (redirects included), and each
// exchange is bounded in time, redirects and answer size (HttpLimits).
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/NetworkThread.h"

namespace bw {

class Engine;

class HttpClient final : public EngineSystem {
public:
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;

    /// The client of `engine`, added on first use.
    static HttpClient& Of(Engine& engine);

    /// Starts an exchange; main thread.
    std::shared_ptr<HttpCall> Send(HttpRequest request);

    /// Blocks until every exchange started so far has finished on the HTTP thread; their
    /// responses are then handed over at the next frame. For tests and tools.
    void WaitUntilIdle() { thread_.WaitUntilIdle(); }

    /// Runs one exchange on the calling thread (the HTTP thread uses it; so can tools).
    static HttpResponse Perform(const HttpRequest& request, const std::function<bool()>& cancelled);

private:
    Engine& engine_;
    std::shared_ptr<std::atomic<bool>> stopping_;  // set at shutdown: transfers in flight give up
    NetworkThread thread_;                         // last: joined first
};

}  // namespace bw
