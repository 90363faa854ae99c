#pragma once
// The analytics SDK's application object: the handle events are sent through once the SDK is ready.
#include <string_view>

#include "engine/sdk/EventLog.h"

namespace bw {

class AnalyticsApp {
public:
    explicit AnalyticsApp(EventLog& log) : log_(log) {}

    /// Main thread only.
    void LogEvent(std::string_view name, const EventParameters& parameters = {}) {
        log_.Append(name, parameters);
    }

private:
    EventLog& log_;
};

}  // namespace bw
