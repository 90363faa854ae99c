/*
 * Maps asset names to files under one root, checks and reads those files, and drops shared assets
 * no longer in use. FileProblem and ReadBytes both go through OpenChecked, so they refuse the same
 * files with the same wording. The cache that UnloadUnused trims is filled by Load.
 */
#include "engine/core/AssetStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace bw {

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

// Judges the path part by part: "a/../b" is refused although it would end up inside, while a name
// such as "a..b" passes. On refusal the result is empty and `error`, if given, says why.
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

namespace {

// Opens `file` for reading and checks it is a regular file of at most kMaxFileBytes; -1, with why in
// `problem`, when it is not. Opened without waiting, so a pipe is refused rather than waited on.
int OpenChecked(const std::filesystem::path& file, std::uintmax_t& bytes, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // follows links
    if (fd < 0) {
        problem = errno == ENOENT
                      ? "cannot be read: no such file"
                      : "cannot be read: " + std::error_code(errno, std::generic_category()).message();
        return -1;
    }
    struct stat status {};
    // Asks about the open descriptor rather than the path, so the checks apply to the very file
    // that is read afterwards.
    if (::fstat(fd, &status) != 0)
        problem = "cannot be read: " + std::error_code(errno, std::generic_category()).message();
    else if (S_ISDIR(status.st_mode))
        problem = "cannot be read: it is a folder, not a file";
    else if (!S_ISREG(status.st_mode))
        problem = "cannot be read: not a regular file";
    else if (std::uintmax_t(status.st_size) > AssetStore::kMaxFileBytes)
        problem = "cannot be read: " + std::to_string(status.st_size) + " bytes, more than the " +
                  std::to_string(AssetStore::kMaxFileBytes) + " an asset may have";
    if (!problem.empty()) {
        ::close(fd);
        return -1;
    }
    bytes = std::uintmax_t(status.st_size);
    // From here the caller owns the descriptor and must close it.
    return fd;
}

}  // namespace

std::string AssetStore::FileProblem(const std::filesystem::path& file) {
    std::uintmax_t bytes = 0;
    std::string problem;
    if (const int fd = OpenChecked(file, bytes, problem); fd >= 0) ::close(fd);
    return problem;
}

bool AssetStore::ReadBytes(const std::filesystem::path& file, std::vector<unsigned char>& bytes,
                           std::string& error) {
    std::uintmax_t size = 0;
    const int fd = OpenChecked(file, size, error);
    if (fd < 0) return false;
    // The size is fixed at opening: bytes appended later are not read, and an empty file succeeds
    // without entering the loop.
    bytes.resize(size);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may deliver less than asked, so `done` marks where the next continues.
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {  // an error, or the file shrank while being read
            error = got < 0 ? "cannot be read: " + std::error_code(errno, std::generic_category()).message()
                            : "cannot be read: it changed while being read";
            ::close(fd);
            // `bytes` is left at full size and perhaps partly filled, so callers must go by the
            // return value.
            return false;
        }
        done += std::size_t(got);
    }
    ::close(fd);
    return true;
}

int AssetStore::UnloadUnused() {
    int dropped = 0;
    for (bool again = true; again;) {  // dropping one asset may release another it held
        again = false;
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            // A count of 1 is the map's own reference. If a material holds a texture that is
            // visited first, the texture counts 2 and stays; erasing the material frees it for the
            // next pass.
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
