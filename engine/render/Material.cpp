/*
 * Loads a material from a JSON file through a table of field readers. LoadAsset looks up each key
 * in Fields(), and the reader found there decodes the value into its Material member, using
 * MaterialReader to reach the asset store. The first unknown key or unreadable value ends the load
 * with null and a message naming the key, so a half-filled material is never returned.
 */
#include "engine/render/Material.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace bw {
namespace {

// Field readers may load assets (the texture); a material has no objects to refer to.
class MaterialReader final : public DocumentReader {
public:
    explicit MaterialReader(AssetStore& store) : store_(store) {}
    void ResolveLater(std::string, Resolver) override {}
    AssetStore& Assets() override { return store_; }

private:
    AssetStore& store_;
};

template <class V>
auto FieldOf(V Material::*member) {
    // The member's type picks the codec, so a new field of a type FieldCodec handles needs just a
    // line in Fields().
    return [member](const Json& j, Material& m, DocumentReader& r) {
        return FieldCodec<V>::Read(j, m.*member, r);
    };
}

using FieldReader = std::function<std::string(const Json&, Material&, DocumentReader&)>;

const std::map<std::string, FieldReader, std::less<>>& Fields() {
    static const std::map<std::string, FieldReader, std::less<>> fields{
        {"color", FieldOf(&Material::color)},
        {"texture", FieldOf(&Material::texture)},
        {"textureOffset", FieldOf(&Material::textureOffset)},
        {"textureScale", FieldOf(&Material::textureScale)},
        {"unlit", FieldOf(&Material::unlit)},
        {"transparent", FieldOf(&Material::transparent)},
    };
    return fields;
}

}  // namespace

std::shared_ptr<Material> Material::LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                              std::string& error) {
    std::vector<unsigned char> text;
    if (!AssetStore::ReadBytes(file, text, error)) return nullptr;
    // With exceptions off, malformed JSON yields a discarded value, which fails the object test
    // below just as an array does.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // Keys the file leaves out keep the defaults set here.
    auto material = std::make_shared<Material>();
    MaterialReader reader(store);
    for (const auto& [key, value] : document.items()) {
        auto field = Fields().find(key);
        if (field == Fields().end()) {
            error = "'" + key + "': not a material field";
            return nullptr;
        }
        if (std::string problem = field->second(value, *material, reader); !problem.empty()) {
            error = "'" + key + "': " + problem;
            return nullptr;
        }
    }
    return material;
}

}  // namespace bw
