#pragma once
// One car of the garage: an asset under assets/garage/items, {"name": ..., "Price": ..., ...}. The
// four stat fields are fractions 0..1 shown as bars; the rest describes the car and how to show it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace bw {
class AssetStore;
class Template;
}  // namespace bw

namespace bw::game {

class StoreItem final : public Asset {
public:
    std::string name;                     // the car's shown name
    float Damage = 0;                     // first bar: top speed
    float Accuracy = 0;                   // second bar: acceleration
    float MagSize = 0;                    // third bar: grip
    float Reload = 0;                     // fourth bar: nitro
    float FireRate = 0;                   // not shown
    float Ammunition = 0;                 // not shown
    int Price = 0;                        // coins
    std::shared_ptr<Template> ItemModel;  // the model put on the turntable
    int itemID = 0;                       // the car's id: its purchase key and its place in the car list
    std::string itemIcon, itemRender;     // pictures, not shown by code
    bool purchased = false;               // filled from the saved state at every garage activation
    bool selected = false;                // not used by code

    /// A field of the wrong type or a model that does not load rejects the asset with a message
    /// naming it; absent fields keep their defaults.
    static std::shared_ptr<StoreItem> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                std::string& error);
};

}  // namespace bw::game
