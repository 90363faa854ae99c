#pragma once
// The analytics SDK stand-in. Its readiness check runs on a thread of its own; once it reports the
// dependencies available, DefaultApp() gives the handle that events go through. Events land in
// analytics/sdk.jsonl in the data folder.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/net/NetworkThread.h"
#include "engine/sdk/AnalyticsApp.h"
#include "engine/sdk/DependencyStatus.h"
#include "engine/sdk/EventLog.h"

namespace bw {

class Engine;

class AnalyticsSdk final : public EngineSystem {
public:
    static constexpr const char* kFileName = "analytics/sdk.jsonl";

    AnalyticsSdk() = default;
    /// The SDK of `engine`, added on first use.
    static AnalyticsSdk& Of(Engine& engine);

    /// Events go to `dataFolder`/analytics/sdk.jsonl; an empty folder drops them.
    void SetDataFolder(const std::filesystem::path& dataFolder);
    /// What the readiness check reports (Available unless a test or tool says otherwise).
    void SetDependenciesAvailable(bool available) { dependenciesAvailable_ = available; }

    /// Checks the SDK's dependencies; `onComplete` runs on the SDK's own thread, so a caller that
    /// touches game state hands the result to the main thread.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete);
    /// Blocks until the readiness check has reported (tests and tools).
    void WaitUntilIdle() { thread_.WaitUntilIdle(); }

    /// The application object events are sent through; ready after an Available check.
    AnalyticsApp* DefaultApp() { return &app_; }
    const EventLog& Events() const { return log_; }

private:
    EventLog log_;
    AnalyticsApp app_{log_};
    bool dependenciesAvailable_ = true;
    NetworkThread thread_;  // last: joined first
};

}  // namespace bw
