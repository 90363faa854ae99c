#pragma once
// The car templates of the game; a car id indexes the list (and keys the car's purchase entry).
// An asset: {"carsList": ["templates/...", ...]}.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace bw {
class AssetStore;
class Template;
}  // namespace bw

namespace bw::game {

class CarsContainer final : public Asset {
public:
    std::vector<std::shared_ptr<Template>> carsList;  // an entry that did not load is null

    static std::shared_ptr<CarsContainer> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                    std::string& error);
};

}  // namespace bw::game
