#pragma once
// The car templates of the game; a car id indexes the list (and keys the car's purchase entry).
// An asset: {"carsList": ["templates/...", ...]}. A car's template is read the first time it is
// placed, not with the list: a level places four of the cars.
#include "engine/core/Asset.h"
#include "game/gameplay/ListedTemplates.h"  // with the forward declarations of the store and templates

namespace bw::game {

class CarsContainer final : public Asset {
public:
    /// Cars in the list, whether their templates load or not.
    int Count() const { return cars_.Count(); }
    /// The template of car `id`; null (logged) when it is outside the list or does not load.
    std::shared_ptr<Template> Car(AssetStore& store, int id) { return cars_.At(store, id); }

    static std::shared_ptr<CarsContainer> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                    std::string& error);

private:
    ListedTemplates cars_;
};

}  // namespace bw::game
