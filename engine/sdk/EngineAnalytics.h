#pragma once
// The engine's own analytics service: custom events, one JSON line each, in
// analytics/engine.jsonl in the data folder.
#include <filesystem>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/sdk/EventLog.h"

namespace bw {

class Engine;

class EngineAnalytics final : public EngineSystem {
public:
    static constexpr const char* kFileName = "analytics/engine.jsonl";

    /// The service of `engine`, added on first use.
    static EngineAnalytics& Of(Engine& engine);

    /// Events go to `dataFolder`/analytics/engine.jsonl; an empty folder drops them.
    void SetDataFolder(const std::filesystem::path& dataFolder);

    /// Main thread only.
    void CustomEvent(std::string_view name, const EventParameters& parameters = {}) {
        log_.Append(name, parameters);
    }
    const EventLog& Events() const { return log_; }

private:
    EventLog log_;
};

}  // namespace bw
