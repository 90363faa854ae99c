#include "game/gameplay/LevelsContainer.h"

#include "game/gameplay/TemplateListFile.h"

namespace bw::game {

std::shared_ptr<LevelsContainer> LevelsContainer::LoadAsset(AssetStore& store, const std::filesystem::path& file, std::string& error) {
    auto list = std::make_shared<LevelsContainer>();
    if (!ReadTemplateList(store, file, "levels", list->levels, error)) return nullptr;
    return list;
}

}  // namespace bw::game
