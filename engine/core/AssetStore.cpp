#include "engine/core/AssetStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

std::string AssetStore::FileProblem(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);  // follows links
    if (status.type() == std::filesystem::file_type::not_found) return "cannot be read: no such file";
    if (ec) return "cannot be read: " + ec.message();
    if (status.type() == std::filesystem::file_type::directory)
        return "cannot be read: it is a folder, not a file";
    if (status.type() != std::filesystem::file_type::regular) return "cannot be read: not a regular file";
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (bytes > kMaxFileBytes)
        return "cannot be read: " + std::to_string(bytes) + " bytes, more than the " +
               std::to_string(kMaxFileBytes) + " an asset may have";
    // Opened once here so that a file without read permission is named as such, not as a bad format.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot be read: " + std::error_code(errno, std::generic_category()).message();
    ::close(fd);
    return {};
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
