#pragma once
// The engine log: plain text lines with a severity, a global switch and capture sinks for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class LogSeverity { Info, Warning, Error };

struct LogLine {
    LogSeverity severity;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogSeverity::Info, text); }
    static void Warning(std::string_view text) { Write(LogSeverity::Warning, text); }
    static void Error(std::string_view text) { Write(LogSeverity::Error, text); }
    static void Write(LogSeverity severity, std::string_view text);

    /// Switches the whole log on or off (the advertising front may switch it off at start).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Lines also go to stderr unless muted (tests mute it; captures still see every line).
    static void SetEchoToStderr(bool echo);
    /// Also appends every line to `path` (created if absent); false, with an error line, when it
    /// cannot be opened. An empty path closes the file.
    static bool WriteToFile(const std::string& path);
};

/// Records every line written while it lives; captures nest. Main thread only.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;  // any line containing the text
    bool ContainsExactly(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace bw
