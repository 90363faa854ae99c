#include "game/gameplay/CarsContainer.h"

namespace bw::game {

// Hands the error text to the list reader and returns null when carsList cannot be read, never a
// half-filled list.
std::shared_ptr<CarsContainer> CarsContainer::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                                        std::string& error) {
    auto list = std::make_shared<CarsContainer>();
    if (!list->cars_.Read(file, "carsList", error)) return nullptr;
    return list;
}

}  // namespace bw::game
