/*
 * Keeps a template list whose paths are read at once and whose templates load on first request,
 * then stay cached for later calls.
 */
#include "game/gameplay/ListedTemplates.h"

#include "engine/core/Template.h"
#include "game/gameplay/TemplateListFile.h"

namespace bw::game {

bool ListedTemplates::Read(const std::filesystem::path& file, std::string_view key, std::string& error) {
    if (!ReadTemplatePaths(file, key, paths_, error)) return false;
    file_ = file;
    // One cache place per path, so a slot checked against Count() indexes both vectors.
    loaded_.assign(paths_.size(), nullptr);
    return true;
}

std::shared_ptr<Template> ListedTemplates::At(AssetStore& store, int slot) {
    if (slot < 0 || slot >= Count()) return nullptr;
    std::shared_ptr<Template>& entry = loaded_[size_t(slot)];
    // A failed load leaves the entry null, so the next request tries again.
    if (!entry) entry = LoadListedTemplate(store, file_, size_t(slot), paths_[size_t(slot)]);
    return entry;
}

}  // namespace bw::game
