#include "game/gameplay/LevelsContainer.h"

#include "engine/core/Template.h"
#include "game/gameplay/TemplateListFile.h"

namespace bw::game {

std::shared_ptr<Template> LevelsContainer::Level(AssetStore& store, int number) {
    if (number < 0 || number >= Count()) return nullptr;
    std::shared_ptr<Template>& level = loaded_[size_t(number)];
    if (!level) level = LoadListedTemplate(store, file_, size_t(number), paths_[size_t(number)]);
    return level;
}

std::shared_ptr<LevelsContainer> LevelsContainer::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                                            std::string& error) {
    auto list = std::make_shared<LevelsContainer>();
    if (!ReadTemplatePaths(file, "levels", list->paths_, error)) return nullptr;
    list->file_ = file;
    list->loaded_.resize(list->paths_.size());
    return list;
}

}  // namespace bw::game
