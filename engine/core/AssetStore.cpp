#include "engine/core/AssetStore.h"

#include <cstdlib>
#include <system_error>

namespace bw {

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetStore::Resolve(std::string_view relative, std::string* error) const {
    std::filesystem::path rel(relative);
    bool escapes = rel.empty() || rel.is_absolute();
    for (const auto& part : rel)
        if (part == "..") escapes = true;
    if (escapes) {
        if (error) *error = "not a path inside the assets folder";
        return {};
    }
    return root_ / rel;
}

int AssetStore::UnloadUnused() {
    int dropped = 0;
    for (bool again = true; again;) {  // dropping one asset may release another it held
        again = false;
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            if (it->second.use_count() == 1) {
                it = loaded_.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

std::filesystem::path AssetStore::DefaultRoot() {
    if (const char* env = std::getenv("BREAKWATER_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (std::filesystem::is_directory("assets", ec)) return std::filesystem::absolute("assets", ec);
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    // A folder without assets/ is no error: the search goes on upwards.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::error_code missing; std::filesystem::is_directory(dir / "assets", missing)) return dir / "assets";
    return "assets";
}

}  // namespace bw
