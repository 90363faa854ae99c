/*
 * Reads an ordered list of template paths from JSON and loads single entries of it later.
 * Positions are kept throughout: each array entry yields exactly one path, empty if it was not a
 * string, and loading an empty path gives null. A broken file is reported through the error text,
 * a broken entry only in the log.
 */
#include "game/gameplay/TemplateListFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace bw::game {
namespace {

void LogEmptySlot(const std::filesystem::path& list, size_t slot, const std::string& problem) {
    Log::Error(list.filename().string() + " entry " + std::to_string(slot) + ": " + problem +
               "; the slot stays empty");
}

}  // namespace

bool ReadTemplatePaths(const std::filesystem::path& file, std::string_view key, std::vector<std::string>& out,
                       std::string& error) {
    std::vector<unsigned char> text;
    if (!AssetStore::ReadBytes(file, text, error)) return false;
    // Parsing without exceptions: bad JSON gives a discarded value, which the object test below
    // rejects.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto list = document.find(key);
    if (list == document.end() || !list->is_array()) {
        error = "'" + std::string(key) + "': expected a list of template paths";
        return false;
    }
    // Cleared only now, so a failed read leaves the caller's paths untouched.
    out.clear();
    for (const nlohmann::json& entry : *list) {
        // out.size() is the index of the entry at hand, as every earlier one was pushed. ["a", 5,
        // "b"] logs entry 1 and gives "a", "", "b".
        if (!entry.is_string()) LogEmptySlot(file, out.size(), "expected a template path");
        out.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    }
    return true;
}

std::shared_ptr<Template> LoadListedTemplate(AssetStore& store, const std::filesystem::path& list,
                                             size_t slot, const std::string& path) {
    if (path.empty()) return nullptr;  // logged when the list was read
    std::string problem;
    std::shared_ptr<Template> loaded = store.Load<Template>(path, &problem);
    if (!loaded) LogEmptySlot(list, slot, problem);
    return loaded;
}

}  // namespace bw::game
