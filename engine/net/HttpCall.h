#pragma once
// One exchange in flight. The HTTP thread fills it in; the main thread sees it done (and reads
// the response) only from the frame after the answer arrived. Step routines wait on it:
//     auto call = HttpClient::Of(engine()).Send(HttpRequest::Get(url));
//     co_await call->Wait();
//     if (call->Response().Succeeded()) ...
#include <atomic>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/net/HttpResponse.h"

namespace bw {

class HttpCall : public std::enable_shared_from_this<HttpCall> {
public:
    /// Main thread: whether the response has been handed over.
    bool IsDone() const { return done_; }
    /// Main thread, once done.
    const HttpResponse& Response() const { return response_; }
    /// For `co_await` in a step routine: ends in the frame the response is handed over.
    WaitUntil Wait() const {
        return WaitUntil{[self = shared_from_this()] { return self->IsDone(); }};
    }
    /// Safe from any thread: a transfer still running stops soon after, and reports failure.
    void Cancel() { cancelled_ = true; }
    bool IsCancelled() const { return cancelled_; }

private:
    friend class HttpClient;
    void Complete(HttpResponse response) {
        response_ = std::move(response);
        done_ = true;
    }

    HttpResponse response_;
    bool done_ = false;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace bw
