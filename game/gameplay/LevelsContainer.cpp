/*
 * Builds the level list asset from its JSON file and fails as a whole, with null, when the list
 * cannot be read.
 */
#include "game/gameplay/LevelsContainer.h"

namespace bw::game {

std::shared_ptr<LevelsContainer> LevelsContainer::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                                            std::string& error) {
    auto list = std::make_shared<LevelsContainer>();
    if (!list->levels_.Read(file, "levels", error)) return nullptr;
    return list;
}

}  // namespace bw::game
