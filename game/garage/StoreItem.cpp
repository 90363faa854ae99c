/*
 * Builds a garage car from a JSON file, field by field. ReadField checks each value's type and the
 * first misfit stops the chain, so the error names that field. The model is loaded last, once the
 * plain fields have been read, and a car whose named model fails to load is rejected.
 */
#include "game/garage/StoreItem.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/Template.h"

namespace bw::game {
namespace {

// Three outcomes: an absent key returns true and leaves `out` at its default, a fitting value is
// stored, and another type, null included, fails with `error` set. For an int field any number
// fits and its fraction is cut off: 99.5 is stored as 99.
template <class T>
bool ReadField(const nlohmann::json& document, const char* key, T& out, std::string& error) {
    auto found = document.find(key);
    if (found == document.end()) return true;
    const bool fits = std::is_same_v<T, std::string> ? found->is_string() : found->is_number();
    if (!fits) {
        error = std::string("'") + key + "': expected " +
                (std::is_same_v<T, std::string> ? "a text" : "a number");
        return false;
    }
    out = found->get<T>();
    return true;
}

}  // namespace

std::shared_ptr<StoreItem> StoreItem::LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                                std::string& error) {
    std::ifstream in(file);
    // An unopened file gives a null value and bad JSON a discarded one; neither is an object, so
    // the test below catches both.
    const nlohmann::json document = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!document.is_object()) {
        error = in ? "not a JSON object" : "cannot open the file";
        return nullptr;
    }
    auto item = std::make_shared<StoreItem>();
    std::string model;
    const bool read = ReadField(document, "name", item->name, error) &&
                      ReadField(document, "Damage", item->Damage, error) &&
                      ReadField(document, "Accuracy", item->Accuracy, error) &&
                      ReadField(document, "MagSize", item->MagSize, error) &&
                      ReadField(document, "Reload", item->Reload, error) &&
                      ReadField(document, "FireRate", item->FireRate, error) &&
                      ReadField(document, "Ammunition", item->Ammunition, error) &&
                      ReadField(document, "Price", item->Price, error) &&
                      ReadField(document, "ItemModel", model, error) &&
                      ReadField(document, "itemID", item->itemID, error) &&
                      ReadField(document, "itemIcon", item->itemIcon, error) &&
                      ReadField(document, "itemRender", item->itemRender, error);
    if (!read) return nullptr;
    // Naming no model is allowed: ItemModel stays null and the garage shows the car's stats
    // without one.
    if (!model.empty()) {
        std::string problem;
        item->ItemModel = store.Load<Template>(model, &problem);
        if (!item->ItemModel) {
            error = "'ItemModel': " + problem;
            return nullptr;
        }
    }
    return item;
}

}  // namespace bw::game
