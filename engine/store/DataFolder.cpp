/*
 * Picks the folder for saved data from an override or the environment, and creates it on request.
 * Resolve only computes a path and leaves the disk alone; Prepare adds the creation and turns
 * failure into a logged error and an empty result.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace bw {

std::string DataFolder::ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // Building a std::string from null is undefined, so an unset variable becomes empty text.
    return value ? value : "";
}

std::optional<std::filesystem::path> DataFolder::Resolve(const std::filesystem::path& overrideFolder,
                                                         const EnvironmentLookup& environment) {
    if (!overrideFolder.empty()) return overrideFolder;
    // An empty path is not absolute either, so unset and relative values both fall through to
    // HOME.
    if (std::filesystem::path xdgData = environment("XDG_DATA_HOME"); xdgData.is_absolute()) {
        return xdgData / "breakwater";
    }
    if (std::filesystem::path home = environment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "breakwater";
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> DataFolder::Prepare(const std::filesystem::path& overrideFolder,
                                                         const EnvironmentLookup& environment) {
    std::optional<std::filesystem::path> folder = Resolve(overrideFolder, environment);
    if (!folder) {
        Log::Error(
            "store: no data folder (neither --data-dir, XDG_DATA_HOME nor HOME is set); "
            "values won't be kept after the game closes");
        return std::nullopt;
    }
    std::error_code error;
    // An existing folder is no error. When creation fails, the next candidate is not tried, so a
    // bad override does not silently end up in HOME.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        Log::Error("store: cannot create the data folder " + folder->string() + " (" + error.message() +
                   "); values won't be kept after the game closes");
        return std::nullopt;
    }
    return folder;
}

}  // namespace bw
