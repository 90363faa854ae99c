#pragma once
// The level templates of one game mode; a level number indexes the list.
// An asset: {"levels": ["templates/...", ...]}. A level's template is read the first time it is
// played, not with the list: a scene load names every mode's list and plays one level of one.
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
    /// Levels in the list, whether their templates load or not.
    int Count() const { return int(paths_.size()); }
    /// The template of level `number`; null (logged) when it is outside the list or does not load.
    std::shared_ptr<Template> Level(AssetStore& store, int number);

    static std::shared_ptr<LevelsContainer> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                      std::string& error);

private:
    std::filesystem::path file_;
    std::vector<std::string> paths_;
    std::vector<std::shared_ptr<Template>> loaded_;  // filled as levels are played
};

}  // namespace bw::game
