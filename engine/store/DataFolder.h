#pragma once
// Where the game keeps its saved state.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace bw {

/// The data folder: `--data-dir DIR` when given, else $XDG_DATA_HOME/breakwater, else
/// $HOME/.local/share/breakwater.
class DataFolder {
public:
    /// The store's file name inside the data folder.
    static constexpr const char* kStoreFileName = "save.db";

    /// Reads one environment variable; empty when unset. Tests pass their own.
    using EnvironmentLookup = std::function<std::string(const char* name)>;
    static std::string ProcessEnvironment(const char* name);

    /// The folder, or nothing when there is no override and neither variable names one.
    /// A relative $XDG_DATA_HOME is ignored, as the base-directory convention asks.
    static std::optional<std::filesystem::path> Resolve(
        const std::filesystem::path& overrideFolder,
        const EnvironmentLookup& environment = ProcessEnvironment);

    /// Resolves the folder and creates it. Logs an error and returns nothing when it cannot: the game then
    /// keeps its values in memory only.
    static std::optional<std::filesystem::path> Prepare(
        const std::filesystem::path& overrideFolder,
        const EnvironmentLookup& environment = ProcessEnvironment);

    static std::filesystem::path StoreFile(const std::filesystem::path& folder) {
        return folder / kStoreFileName;
    }
};

}  // namespace bw
