/*
 * Turns each event into a line of JSON and appends it to the current file, opening and closing
 * that file per event. Failures end in the log, with failureLogged_ keeping a run of them down to
 * one message.
 */
#include "engine/sdk/EventLog.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace bw {

void EventLog::SetFile(std::filesystem::path file) {
    file_ = std::move(file);
    // A new file gets its own first error message.
    failureLogged_ = false;
}

std::string EventLog::Line(std::string_view name, const EventParameters& parameters, double unixSeconds) {
    nlohmann::json parameterObject = nlohmann::json::object();
    for (const auto& [key, value] : parameters) parameterObject[key] = value;
    const nlohmann::json line{{"name", name}, {"parameters", parameterObject}, {"time", unixSeconds}};
    // Invalid UTF-8 in a name is replaced rather than thrown: an event must never stop the game.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void EventLog::Append(std::string_view name, const EventParameters& parameters) {
    if (file_.empty()) return;
    const double unixSeconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::error_code error;
    // The error only enriches the message below; whether the stream opens and takes the line
    // decides success.
    std::filesystem::create_directories(file_.parent_path(), error);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << Line(name, parameters, unixSeconds) << '\n';
    if (!out) {
        if (!failureLogged_)
            Log::Error("analytics: cannot write " + file_.string() +
                       (error ? " (" + error.message() + ")" : std::string()) + "; events are dropped");
        failureLogged_ = true;
        return;
    }
    // A successful write rearms the message, so a later failure is logged again.
    failureLogged_ = false;
}

}  // namespace bw
