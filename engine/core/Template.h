#pragma once
// A template: an object tree described by a document under the assets folder, copied into scenes
// with Engine::Instantiate. The document is parsed once when the asset loads; each copy is built
// and checked in full before any of it comes to life.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/JsonFwd.h"

namespace bw {

class AssetStore;

class Template : public Asset {
public:
    /// The document's root object description.
    const Json& Root() const { return *root_; }
    const std::string& SourceName() const { return sourceName_; }

    static std::shared_ptr<Template> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                               std::string& error);
    /// A template from a document in memory (tests and tools).
    static std::shared_ptr<Template> FromText(std::string_view text, std::string sourceName,
                                              std::string& error);

private:
    std::shared_ptr<const Json> root_;  // held by pointer: this header needs only the declaration
    std::string sourceName_;
};

}  // namespace bw
