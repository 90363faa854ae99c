// The cross-promotion service against a loopback promotion server: the request, the picture
// chain and the lists, and each way the server or the machine can fail it.
#include <mutex>

#include "game/promotions/PromotionFixture.h"

namespace bw::test {
namespace {

using game::UTM_Handler;
using game::UTM_Type;

class UTM_ServiceTest : public PromotionFixture {
protected:
    // The routes are registered before the server starts. They read answer and answerStatus when a
    // request arrives, so a test can set both in its body as long as it does so before the request
    // goes out.
    UTM_ServiceTest() {
        server.routes.Post("/api/adds", [this](const httplib::Request& req, httplib::Response& res) {
            // Runs on a server thread, so the lock keeps two requests from appending to forms at
            // once.
            std::lock_guard lock(mutex);
            // One string per request, such as "com.breakwater.game|0|1". A field that was not
            // posted leaves its part empty.
            forms.push_back(req.get_param_value("package") + "|" + req.get_param_value("header") + "|" +
                            req.get_param_value("utm_format"));
            res.status = answerStatus;
            res.set_content(answer, "application/json");
        });
        server.routes.Get(R"(/pictures/(\w+)\.png)", [](const httplib::Request& req, httplib::Response& res) {
            // The picture's name chooses the outcome: "missing" gives a 404, "text" gives a body
            // that is no picture, and any other name gives an 8 by 4 PNG.
            if (req.matches[1] == "missing") {
                res.status = 404;
                return res.set_content("<html>Not Found</html>", "text/html");
            }
            // The content type still claims a PNG, so the failure has to be noticed when the bytes
            // are decoded.
            if (req.matches[1] == "text") return res.set_content("not a picture", "image/png");
            res.set_content(PngBytes(8, 4, 200), "image/png");
        });
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(server.Start());
    }

    std::string Record(const std::string& title, const std::string& picture, const std::string& type,
                       const std::string& screens = R"(["MainMenu"])") {
        // The record is joined as plain text without escaping, so titles and types must contain no
        // quotes or backslashes. The screens argument is raw JSON and has to be an array literal
        // to match the default.
        return R"({"priority": 1, "title": ")" + title + R"(", "file": ")" +
               server.Url("/pictures/" + picture + ".png") + R"(", "link": "com.breakwater.)" + title +
               R"(", "type": ")" + type + R"(", "screen": )" + screens + R"(, "duration": 5})";
    }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> forms;
    std::string answer = R"({"UTM_Data": []})";
    int answerStatus = 200;
};

TEST_F(UTM_ServiceTest, PostsItsIdentityThenDownloadsEveryPictureInOrderIntoItsKindsList) {
    answer = R"({"UTM_Data": [)" + Record("kestrel", "a", "icon") + "," + Record("skyrun", "b", "banner3d") +
             "," + Record("gull", "c", "interstitial") + "," + Record("tern", "d", "video") + "]}";
    StartService(server.Url(""));
    // Stops short of the one-second wait; the next Pump brings the total to 1.4 seconds and
    // carries the request past it.
    Pump(0.9);
    EXPECT_TRUE(forms.empty()) << "the request waits a second";
    LogCapture log;
    Pump(0.5);
    EXPECT_EQ(forms, std::vector<std::string>{"com.breakwater.game|0|1"});
    // The two literals join into one string with nothing between them.
    EXPECT_TRUE(
        log.Contains("ValueJSssson"
                     "True"));
    ASSERT_TRUE(UTM_Handler::GetList(UTM_Type::icon));
    // Fatal, because entries 0 and 1 are read below. Kestrel and skyrun are both here, in the
    // order of the answer.
    ASSERT_EQ(UTM_Handler::GetList(UTM_Type::icon)->size(), 2u) << "an unknown type is an icon";
    EXPECT_EQ((*UTM_Handler::GetList(UTM_Type::icon))[1].title, "skyrun");
    EXPECT_EQ((*UTM_Handler::GetList(UTM_Type::icon))[1].typeOf, UTM_Type::icon);
    EXPECT_EQ((*UTM_Handler::GetList(UTM_Type::icon))[0].sprite->Width(), 8);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::interstitial)->size(), 1u);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::videoFullScreen)->size(), 1u);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::native), nullptr) << "a list exists from its first entry";
    // The first picture is requested before the answer is reported as successful, hence the second
    // entry. After that each picture is sent only once the one before has succeeded, so four
    // pictures give eight texture events and the whole list has ten.
    const std::vector<std::string> expected{"UTM_ServerRequest_Send",       "UTM_TextureRequest_Send",
                                            "UTM_ServerRequest_Successful", "UTM_TextureRequest_Successful",
                                            "UTM_TextureRequest_Send",      "UTM_TextureRequest_Successful",
                                            "UTM_TextureRequest_Send",      "UTM_TextureRequest_Successful",
                                            "UTM_TextureRequest_Send",      "UTM_TextureRequest_Successful"};
    EXPECT_EQ(EventNames(EngineAnalytics::kFileName), expected);
    EXPECT_EQ(EventNames(AnalyticsSdk::kFileName), expected);
    EXPECT_TRUE(handler->IsInterstitualUTMLoaded());
}

TEST_F(UTM_ServiceTest, SixConnectionFailuresLogRetriesOneToSixAndOneError) {
    LogCapture log;
    StartService(RefusingUrl(""));
    // Long enough for the first wait and all six attempts, with time left in which a seventh would
    // show up.
    Pump(8);
    for (int attempt = 1; attempt <= 6; ++attempt)
        EXPECT_EQ(
            log.Count("Network Connection Error (retry - " + std::to_string(attempt) + " time(s)). Error: "),
            1)
            << attempt;
    EXPECT_EQ(log.Count("(retry - 7 time(s))"), 0);
    // Each attempt reports its own send, but the error event comes once, after the last attempt
    // has failed.
    EXPECT_EQ(CountEvent(EngineAnalytics::kFileName, "UTM_ServerRequest_Send"), 6);
    EXPECT_EQ(CountEvent(EngineAnalytics::kFileName, "UTM_ServerRequest_Error"), 1);
    EXPECT_EQ(CountEvent(AnalyticsSdk::kFileName, "UTM_ServerRequest_Error"), 1);
    // The error event must also be the last one written, and it must carry a text.
    EXPECT_FALSE(Events(EngineAnalytics::kFileName).back()["parameters"]["error"].get<std::string>().empty());
    EXPECT_FALSE(service->IsRequesting());
}

struct RefusalCase {
    const char* name;
    int status;
    const char* answer;
    const char* logLine;
    const char* event;  // sent to both sinks; null: nothing after the send
};

// The fixture already derives from Test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class UTM_RefusalTest : public UTM_ServiceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UTM_RefusalTest, EndsTheRequestWithItsLogLine) {
    answerStatus = GetParam().status;
    answer = GetParam().answer;
    LogCapture log;
    // The base ends in a slash here, while other tests pass none. The request must reach /api/adds
    // either way, which the count of forms below confirms.
    StartService(server.Url("/"));
    Pump(1.5);
    EXPECT_EQ(log.Count(GetParam().logLine), 1);
    EXPECT_TRUE(log.Contains("API Response : \n"));
    std::vector<std::string> expected{"UTM_ServerRequest_Send"};
    // A null event means that the send must be the only event in the file.
    if (GetParam().event) expected.push_back(GetParam().event);
    EXPECT_EQ(EventNames(EngineAnalytics::kFileName), expected);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon), nullptr);
    EXPECT_EQ(forms.size(), 1u) << "a refusal is not retried";
}

// A 429 has its own log line and sends no event. A 500 with an HTML body ends the same way as
// broken JSON with status 200. The names become part of the test names, so they may hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, UTM_RefusalTest,
    ::testing::Values(
        RefusalCase{"TooManyRequests", 429, "<html><head><title>Too Many Requests</title></head></html>",
                    "Too Many Requests to Server. Wait for 10 mints, then Re-Launch the Application",
                    nullptr},
        RefusalCase{"InvalidJson", 200, "{\"UTM_Data\": [", "Issue in Data From Server Side.",
                    "UTM_ServerRequest_DataInvalid"},
        RefusalCase{"ServerError", 500, "<html>oops</html>", "Issue in Data From Server Side.",
                    "UTM_ServerRequest_DataInvalid"}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(UTM_ServiceTest, UnusablePicturesAreSkippedAndTheChainGoesOn) {
    // The two bad pictures come first, so the third can be loaded only if the chain carries on
    // after each kind of failure.
    answer = R"({"UTM_Data": [)" + Record("kestrel", "missing", "icon") + "," +
             Record("skyrun", "text", "icon") + "," + Record("gull", "fine", "icon") + "]}";
    LogCapture log;
    StartService(server.Url(""));
    Pump(1.5);
    ASSERT_TRUE(UTM_Handler::GetList(UTM_Type::icon));
    ASSERT_EQ(UTM_Handler::GetList(UTM_Type::icon)->size(), 1u);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon)->front().title, "gull");
    // One error for the 404 and one for the undecodable body; the log lines below tell the two
    // apart.
    EXPECT_EQ(CountEvent(EngineAnalytics::kFileName, "UTM_TextureRequest_Error"), 2);
    EXPECT_TRUE(log.Contains("Promotion picture skipped (the server answered 404)"));
    EXPECT_TRUE(log.Contains("Promotion picture skipped (not a picture"));
}

struct MemoryCase {
    const char* name;
    long availableKilobytes;
    bool starts;
};

class UTM_MemoryTest : public UTM_ServiceTest, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(UTM_MemoryTest, StartsOnlyAboveFourHundredMegabytes) {
    // Replaces the fixture's roomy report. It must happen before StartService, as the service
    // decides from the report whether to send.
    SetMemoryAvailableKilobytes(GetParam().availableKilobytes);
    LogCapture log;
    StartService(server.Url(""));
    Pump(1.5);
    EXPECT_EQ(forms.size(), GetParam().starts ? 1u : 0u);
    EXPECT_EQ(log.Contains("Not Enough Memory Available."), !GetParam().starts);
}

// The limit is compared in whole megabytes. 400 * 1024 + 1023 is 410623 kB, which still counts as
// 400 and is refused; one kilobyte more is 401 and starts.
INSTANTIATE_TEST_SUITE_P(Available, UTM_MemoryTest,
                         ::testing::Values(MemoryCase{"Mb390", 390 * 1024, false},
                                           MemoryCase{"Mb400", 400 * 1024 + 1023, false},
                                           MemoryCase{"Mb401", 401 * 1024, true}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(UTM_ServiceTest, WithoutAServerOrANetworkNothingIsSent) {
    LogCapture log;
    StartService("");
    Pump(1.5);
    EXPECT_TRUE(log.Contains("No promotion server configured; promotions are off."));
    // The second half has a server, given through the command-line address while the object's own
    // is empty, so the unreachable network is what stops the request. The address is static, and
    // the fixture's constructor clears it for the next test.
    services->SetReachabilityAnswer(NetworkReachability::NotReachable);
    game::UTM_Class::commandLineServer = server.Url("");
    StartService("");
    Pump(1.5);
    EXPECT_TRUE(log.Contains("Internet Not Available."));
    EXPECT_TRUE(forms.empty());
    // Not even the send event may appear, since both stops come before a request is attempted.
    EXPECT_TRUE(Events(EngineAnalytics::kFileName).empty());
}

TEST_F(UTM_ServiceTest, MemoryReportIsReadLoosely) {
    // Neither the letter case, the space inside the name, the indent nor the space before the
    // colon may stop the value from being found.
    std::ofstream(folder / "meminfo") << "memtotal: 1 kB\n  Mem Available :  512000 kB\n";
    EXPECT_TRUE(UTM_Handler::LoadMemoryInfo());
    // The value is kept in kilobytes, as the report gives it.
    EXPECT_EQ(UTM_Handler::memoryAvailable, 512000);
    UTM_Handler::meminfoPath = folder / "absent";
    EXPECT_FALSE(UTM_Handler::LoadMemoryInfo());
    StartService("");
    EXPECT_FALSE(handler->IsLowMemory()) << "no report: memory does not count as low";
}

}  // namespace
}  // namespace bw::test
