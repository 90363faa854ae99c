/*
 * Builds an ordered list of candidate folders from the environment, the program's path and
 * compiled-in paths, then takes the first that holds scenes/. Find reports the list through
 * `tried`, which NotFoundMessage can turn into text. Default always yields some path, whether or
 * not it exists.
 */
#include "engine/core/AssetRoot.h"

#include <cstdlib>
#include <string>
#include <system_error>

// Compiled into this file only (engine/CMakeLists.txt), so a new prefix rebuilds one object.
#ifndef BREAKWATER_CHECKOUT_ASSETS
#error "BREAKWATER_CHECKOUT_ASSETS must name the checkout's assets folder"
#endif

namespace bw {
namespace {

bool HoldsScenes(const std::filesystem::path& folder) {
    std::error_code missing;  // an unreadable or absent folder is no error: the search goes on
    return std::filesystem::is_directory(folder / "scenes", missing);
}

// Compares the path text only and touches no disk. For the folder /a/build, /a/build/bin/x gives
// bin/x and is inside, while /a/other gives ../other and is not. An empty result means no relative
// path exists, as between an absolute and a relative one.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative =
        file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::filesystem::path> AssetRoot::Candidates(const std::filesystem::path& program) {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("BREAKWATER_ASSETS"); env && *env) return {env};
    std::vector<std::filesystem::path> candidates;
    if (!program.empty())
        candidates.push_back((program.parent_path() / BREAKWATER_DATA_BESIDE_PROGRAM).lexically_normal());
    if (program.empty() || !IsInside(program, BREAKWATER_BUILD_FOLDER))
        candidates.emplace_back(BREAKWATER_INSTALLED_ASSETS);
    candidates.emplace_back(BREAKWATER_CHECKOUT_ASSETS);
    return candidates;
}

std::optional<std::filesystem::path> AssetRoot::Find(const std::filesystem::path& program,
                                                     std::vector<std::filesystem::path>* tried) {
    const std::vector<std::filesystem::path> candidates = Candidates(program);
    // Filled before the search, so the caller gets the full list on success as well.
    if (tried) *tried = candidates;
    for (const std::filesystem::path& folder : candidates)
        if (HoldsScenes(folder)) return folder;
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetRoot::Find(std::vector<std::filesystem::path>* tried) {
    return Find(ThisProgram(), tried);
}

std::filesystem::path AssetRoot::Default() {
    // Returned without the scenes/ check that Find makes, so a mistaken setting shows up as failed
    // loads instead of silently switching to another folder.
    if (const char* env = std::getenv("BREAKWATER_ASSETS"); env && *env) return env;
    return Find().value_or("assets");
}

std::string AssetRoot::NotFoundMessage(const std::vector<std::filesystem::path>& tried) {
    std::string message = "no assets folder with scenes/ found; looked in:";
    for (size_t i = 0; i < tried.size(); ++i) message += (i ? ", " : " ") + tried[i].string();
    return message + " (set BREAKWATER_ASSETS to the game's assets folder)";
}

std::filesystem::path AssetRoot::ThisProgram() {
    std::error_code ec;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path makes Candidates skip the folder beside the program but keep the installed
    // one.
    return ec ? std::filesystem::path() : program;
}

}  // namespace bw
