#pragma once
// The level templates of one game mode; a level number indexes the list.
// An asset: {"levels": ["templates/...", ...]}. A level's template is read the first time it is
// played, not with the list: a scene load names every mode's list and plays one level of one.
#include "engine/core/Asset.h"
#include "game/gameplay/ListedTemplates.h"  // with the forward declarations of the store and templates

namespace bw::game {

class LevelsContainer final : public Asset {
public:
    /// Levels in the list, whether their templates load or not.
    int Count() const { return levels_.Count(); }
    /// The template of level `number`; null (logged) when it is outside the list or does not load.
    std::shared_ptr<Template> Level(AssetStore& store, int number) { return levels_.At(store, number); }

    static std::shared_ptr<LevelsContainer> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                      std::string& error);

private:
    ListedTemplates levels_;
};

}  // namespace bw::game
