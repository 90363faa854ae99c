#pragma once
// An append-only file of analytics events, one JSON object per line:
// {"name": ..., "parameters": {...}, "time": seconds since 1970}. The folder is created on first
// write; a write that fails is logged once per file and the event dropped, never a crash.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bw {

using EventParameters = std::map<std::string, std::string>;

class EventLog {
public:
    /// An empty path writes nothing (no data folder): events are dropped silently.
    explicit EventLog(std::filesystem::path file = {}) : file_(std::move(file)) {}

    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return file_; }

    /// Appends one line. Main thread only.
    void Append(std::string_view name, const EventParameters& parameters = {});

    /// The line Append writes for an event at `unixSeconds`.
    static std::string Line(std::string_view name, const EventParameters& parameters, double unixSeconds);

private:
    std::filesystem::path file_;
    bool failureLogged_ = false;
};

}  // namespace bw
