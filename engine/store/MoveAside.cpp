/*
 * Sets a database file and its companions aside under one unused numbered name. The number is
 * settled first, against the whole set of names; then each file that exists is renamed with its
 * own suffix kept, the database itself first.
 */
#include "engine/store/MoveAside.h"

#include <array>
#include <string_view>

namespace bw {
namespace {

// SQLite's own files beside a database; a stale log left next to a fresh database would be replayed into it.
constexpr std::array<std::string_view, 4> kSuffixes = {"", "-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return std::filesystem::path(file.native() + std::string(suffix));
}

bool AnyExists(const std::filesystem::path& base) {
    std::error_code ignored;
    for (std::string_view suffix : kSuffixes) {
        if (std::filesystem::exists(WithSuffix(base, suffix), ignored)) return true;
    }
    return false;
}

// A number is taken if even one companion name exists: a lone save.db.corrupt-1-wal makes the
// result save.db.corrupt-2, so the set never mixes with an earlier one.
std::filesystem::path FirstFreeAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path aside = WithSuffix(file, ".corrupt-" + std::to_string(n));
        if (!AnyExists(aside)) return aside;
    }
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path aside = FirstFreeAsideName(file);
    for (std::string_view suffix : kSuffixes) {
        const std::filesystem::path from = WithSuffix(file, suffix);
        std::error_code failure;
        if (!std::filesystem::exists(from, failure)) continue;
        std::filesystem::rename(from, WithSuffix(aside, suffix), failure);
        // The first failure ends the move; files renamed before it keep their new names.
        if (failure) {
            error = "renaming " + from.string() + ": " + failure.message();
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace bw
