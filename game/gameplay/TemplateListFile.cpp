#include "game/gameplay/TemplateListFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace bw::game {

bool ReadTemplateList(AssetStore& store, const std::filesystem::path& file, std::string_view key,
                      std::vector<std::shared_ptr<Template>>& out, std::string& error) {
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
        std::string problem = "expected a template path";
        std::shared_ptr<Template> loaded;
        if (entry.is_string()) loaded = store.Load<Template>(entry.get<std::string>(), &problem);
        if (!loaded)
            Log::Error(file.filename().string() + " entry " + std::to_string(out.size()) + ": " + problem +
                       "; the slot stays empty");
        out.push_back(std::move(loaded));
    }
    return true;
}

}  // namespace bw::game
