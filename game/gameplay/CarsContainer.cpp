#include "game/gameplay/CarsContainer.h"

#include "game/gameplay/TemplateListFile.h"

namespace bw::game {

std::shared_ptr<CarsContainer> CarsContainer::LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                        std::string& error) {
    auto list = std::make_shared<CarsContainer>();
    if (!ReadTemplateList(store, file, "carsList", list->carsList, error)) return nullptr;
    return list;
}

}  // namespace bw::game
