#pragma once
// The level templates of one game mode; a level number indexes the list.
// An asset: {"levels": ["templates/...", ...]}.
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

class LevelsContainer final : public Asset {
public:
    std::vector<std::shared_ptr<Template>> levels;  // an entry that did not load is null

    static std::shared_ptr<LevelsContainer> LoadAsset(AssetStore& store, const std::filesystem::path& file, std::string& error);
};

}  // namespace bw::game
