/*
 * Sends each log line to the live captures, to stderr and to an optional file, in that order. One
 * process-wide state holds the switches, the file and the capture list, and a single mutex guards
 * it, so lines from different threads do not interleave. Captures register themselves on
 * construction and leave on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace bw {
namespace {

struct LogState {
    std::mutex mutex;  // worker threads (ad network, analytics, HTTP) may log too
    bool enabled = true;
    bool echo = true;
    std::ofstream file;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* SeverityName(LogSeverity s) {
    switch (s) {
        case LogSeverity::Info:
            return "info";
        case LogSeverity::Warning:
            return "warning";
        case LogSeverity::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogSeverity severity, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The switch comes before the captures, so they record nothing while the log is off.
    if (!s.enabled) return;
    for (LogCapture* c : s.captures) c->lines_.push_back({severity, std::string(text)});
    // The length is passed because a string_view need not end in a null character.
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", SeverityName(severity), int(text.size()), text.data());
    if (s.file.is_open())
        s.file << '[' << SeverityName(severity) << "] " << text << std::endl;  // flushed: a crash keeps it
}

bool Log::WriteToFile(const std::string& path) {
    {
        // The lock ends with this block: Error below takes the same mutex, which is not recursive,
        // and would deadlock.
        std::lock_guard lock(State().mutex);
        // Opening a stream that is already open fails, so the old file goes first; it stays closed
        // if the new path cannot be opened.
        State().file.close();
        if (path.empty()) return true;
        State().file.open(path, std::ios::app);
        if (State().file.is_open()) return true;
    }
    Error("log: cannot write to " + path);
    return false;
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}

void Log::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

// The list holds raw pointers, so Write would reach a dead capture without this removal.
LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsExactly(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

// Counts lines, not occurrences: "a a" counts once for "a". An empty text matches every line.
int LogCapture::Count(std::string_view text) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace bw
