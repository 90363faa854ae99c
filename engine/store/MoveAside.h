#pragma once
// Keeping an unreadable save file to be looked at later, instead of deleting it.
#include <filesystem>
#include <optional>
#include <string>

namespace bw {

/// Renames `file` to the first free `<file>.corrupt-<N>` (N from 1), taking its -wal, -shm and -journal
/// companions along under the same new name. Returns the new name, or nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace bw
