#pragma once
// The level and car lists are small JSON files naming templates in order: {"<key>": ["templates/...", ...]}.
// The position in the list is what the game stores (a level number, a car id), so an entry that
// does not load is logged and kept as an empty slot rather than closing the gap.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
class AssetStore;
class Template;
}  // namespace bw

namespace bw::game {

/// The template paths under `key`; an entry that is not a path is logged and kept as "". False
/// and `error` set when the file itself is not such a list.
bool ReadTemplatePaths(const std::filesystem::path& file, std::string_view key, std::vector<std::string>& out,
                       std::string& error);

/// The template at `path`, entry `slot` of `list`; null, logged, when it does not load.
std::shared_ptr<Template> LoadListedTemplate(AssetStore& store, const std::filesystem::path& list,
                                             size_t slot, const std::string& path);

}  // namespace bw::game
