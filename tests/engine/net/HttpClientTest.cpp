// The HTTP client against a loopback server: answers reach the main thread a frame later, form
// fields arrive encoded, step routines wait on calls, and every bound (scheme, size, redirects,
// time) ends the transfer with a failure instead of a hang.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace bw::test {
namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // The routes are registered first and the server started last, so no request can arrive before
    // its route exists. A server that fails to start is reported here and not only as a puzzling
    // transfer failure later.
    HttpClientTest() {
        server.routes.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
        server.routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<title>Not here</title>", "text/html");
        });
        server.routes.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(
                req.get_param_value("package") + "|" + req.get_param_value("note") + "|" + req.body,
                "text/plain");
        });
        server.routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        // Counts down through redirects: /hop/3 sends the client to /hop/2, /hop/1 and /hop/0, and
        // the last one answers "landed". The number in the path is therefore exactly the number of
        // redirects a client must follow.
        server.routes.Get(R"(/hop/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int left = std::stoi(req.matches[1]);
            if (left == 0) return res.set_content("landed", "text/plain");
            res.set_redirect("/hop/" + std::to_string(left - 1));
        });
        server.routes.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(stallMutex);
            // The predicate is checked before sleeping and after each wake, so a release that came
            // earlier or a spurious wake-up does no harm.
            released.wait(lock, [this] { return stallReleased; });
            res.set_content("late", "text/plain");
        });
        EXPECT_TRUE(server.Start());
    }
    // Lets a handler still parked in /stall return; nothing else sets the flag, so its wait would
    // not end otherwise. The flag changes under the mutex so that a handler cannot test it, miss
    // the notification and then sleep.
    ~HttpClientTest() override {
        {
            std::lock_guard lock(stallMutex);
            stallReleased = true;
        }
        released.notify_all();
    }

    /// Sends, lets the HTTP thread finish, then runs the frame that hands the answer over.
    HttpResponse Exchange(HttpRequest request) {
        auto call = client.Send(std::move(request));
        // With the HTTP thread idle, the answer is waiting for its handover, so the not-done check
        // below is no race and a single frame is enough.
        client.WaitUntilIdle();
        EXPECT_FALSE(call->IsDone()) << "answers are handed over in a frame, not on the HTTP thread";
        engine.RunFrame(1.0f / 60);
        EXPECT_TRUE(call->IsDone());
        return call->Response();
    }

    // Declared before the engine, so it is destroyed after it and the engine never outlives the
    // server its requests go to.
    LoopbackServer server;
    Engine engine;
    // Must stay below the engine, since members are initialised in order of declaration and this
    // one needs a finished engine.
    HttpClient& client = HttpClient::Of(engine);
    std::mutex stallMutex;
    std::condition_variable released;
    // Read and written only under stallMutex.
    bool stallReleased = false;
};

TEST_F(HttpClientTest, GetsAnswersAndServerErrorsAlike) {
    const HttpResponse hello = Exchange(HttpRequest::Get(server.Url("/hello")));
    EXPECT_TRUE(hello.Succeeded());
    EXPECT_EQ(hello.body, "hi");
    const HttpResponse missing = Exchange(HttpRequest::Get(server.Url("/missing")));
    EXPECT_FALSE(missing.transferFailed) << "an error status is an answer, not a failed transfer";
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "<title>Not here</title>");
}

TEST_F(HttpClientTest, PostsFormFieldsEncoded) {
    const HttpResponse echo = Exchange(HttpRequest::PostForm(
        server.Url("/form"), {{"package", "com.breakwater.game"}, {"note", "a&b=c d"}}));
    // The first two parts are the values as the server decoded them, the third is the raw body. It
    // shows '&' as %26, '=' as %3D and the space as %20, not '+'; unescaped, "a&b=c d" would split
    // into a second field.
    EXPECT_EQ(echo.body, "com.breakwater.game|a&b=c d|package=com.breakwater.game&note=a%26b%3Dc%20d");
}

struct BoundCase {
    const char* name;
    const char* path;  // on the loopback server (or a whole address with a scheme); null: refused
    HttpLimits limits;
    const char* error;  // part of the failure text
};

class HttpBoundTest : public HttpClientTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(HttpBoundTest, EndsTheTransferWithAFailure) {
    const BoundCase& c = GetParam();
    const std::string path = c.path ? c.path : "";
    const std::string url = !c.path                               ? RefusingUrl("/api")
                            : path.find(':') != std::string::npos ? path
                                                                  : server.Url(path);
    HttpRequest request = HttpRequest::Get(url);
    request.limits = c.limits;
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.transferFailed);
    EXPECT_NE(response.error.find(c.error), std::string::npos) << response.error;
    // Even when part of an answer had arrived, as with /big, a failed transfer hands none of it
    // on.
    EXPECT_TRUE(response.body.empty());
}

constexpr HttpLimits kDefaults{};
// Half of the 2000 bytes that /big sends.
constexpr HttpLimits kSmall{.maxBodyBytes = 1000};
// One fewer than /hop/3 needs; FollowsRedirectsWithinTheBound covers the case that just fits.
constexpr HttpLimits kTwoRedirects{.maxRedirects = 2};
// /stall holds its answer until the fixture is torn down, so only this limit can end that
// transfer.
constexpr HttpLimits kQuarterSecond{.totalSeconds = 0.25};

// Each name becomes part of a test name, so it must be unique and made of letters and digits.
// "onnect" and "edirect" lack their first letter so that the match does not depend on its case.
INSTANTIATE_TEST_SUITE_P(
    Bounds, HttpBoundTest,
    ::testing::Values(BoundCase{"ConnectionRefused", nullptr, kDefaults, "onnect"},
                      BoundCase{"AnswerTooLarge", "/big", kSmall, "larger than 1000 bytes"},
                      BoundCase{"TooManyRedirects", "/hop/3", kTwoRedirects, "edirect"},
                      BoundCase{"TooSlow", "/stall", kQuarterSecond, "timed out"},
                      BoundCase{"FileScheme", "file:///etc/hostname", kDefaults, "file"}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(HttpClientTest, FollowsRedirectsWithinTheBound) {
    HttpRequest request = HttpRequest::Get(server.Url("/hop/2"));
    // Two redirects are needed and two allowed, so the limit itself is still within bounds.
    request.limits.maxRedirects = 2;
    EXPECT_EQ(Exchange(request).body, "landed");
}

class Fetcher final : public Behaviour {
public:
    std::string url;
    std::string got;
    Routine Fetch() {
        auto call = HttpClient::Of(engine()).Send(HttpRequest::Get(url));
        // The routine is suspended here while frames go on. The call is a local of the coroutine,
        // so it is still there to read when the routine resumes.
        co_await call->Wait();
        got = call->Response().body;
    }
};

TEST_F(HttpClientTest, AStepRoutineWaitsForTheAnswer) {
    Fetcher& fetcher = engine.CreateObject("Fetcher").Add<Fetcher>();
    fetcher.url = server.Url("/hello");
    // The test counts on the routine running up to its first wait here, so that the request is
    // already sent when WaitUntilIdle is called. Sent only in a later frame, it might not be back
    // after the two frames below.
    fetcher.StartRoutine(fetcher.Fetch());
    client.WaitUntilIdle();
    engine.RunFrame(1.0f / 60);  // hands the answer over
    engine.RunFrame(1.0f / 60);  // the routine's wait ends
    EXPECT_EQ(fetcher.got, "hi");
}

}  // namespace
}  // namespace bw::test
