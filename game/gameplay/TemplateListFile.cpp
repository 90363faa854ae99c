#include "game/gameplay/TemplateListFile.h"

#include <fstream>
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
    std::ifstream in(file);
    const nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        error = in ? "not a JSON object" : "cannot open the file";
        return false;
    }
    auto list = document.find(key);
    if (list == document.end() || !list->is_array()) {
        error = "'" + std::string(key) + "': expected a list of template paths";
        return false;
    }
    out.clear();
    for (const nlohmann::json& entry : *list) {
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

bool ReadTemplateList(AssetStore& store, const std::filesystem::path& file, std::string_view key,
                      std::vector<std::shared_ptr<Template>>& out, std::string& error) {
    std::vector<std::string> paths;
    if (!ReadTemplatePaths(file, key, paths, error)) return false;
    out.clear();
    for (size_t slot = 0; slot < paths.size(); ++slot)
        out.push_back(LoadListedTemplate(store, file, slot, paths[slot]));
    return true;
}

}  // namespace bw::game
