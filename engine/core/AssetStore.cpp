#include "engine/core/AssetStore.h"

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

}  // namespace bw
